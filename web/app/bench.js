// The benchmark page (index.html#bench): times with performance.now() the redraw of the worst
// design the editors accept (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one pixel
// per pick on 1024 x 768): the core's drawing, the canvas's playing of it and the canvas's own
// drawing (a pixel read waits for it). Timed twice: as a redraw plays (what did not change since
// the last one is not drawn again) and with every operation played anew, as after a change at
// the top of the summary. The figures show on the page and in window.weftoraBench.
import { forgetPlayed } from "./surface.js";

function worstDesign(startBytes) {
  const lines = new TextDecoder("latin1").decode(startBytes).split("\r\n");
  const values = { 1: " 30 ", 3: " 553 ", 5: " 1 ", 9: " .51 ", 11: " 400 ",
    13: Array(400).fill(" .25 ").join(","),
    15: Array.from({ length: 400 }, (_, i) => ` ${(i % 90) + 1} `).join(",") };
  for (const [i, v] of Object.entries(values)) lines[i] = v;
  return Uint8Array.from(lines.join("\r\n"), (c) => c.charCodeAt(0));
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function time(page, rounds, everything) {
  const times = [], core = [], play = [], flush = [];
  const ctx = page.canvas.getContext("2d", { willReadFrequently: true });
  for (let i = 0; i < rounds; ++i) {
    if (everything) forgetPlayed(page.canvas);
    const t0 = performance.now();
    page.win.redraw();
    const t1 = performance.now();
    page.render();
    const t2 = performance.now();
    ctx.getImageData(500, 400, 1, 1);
    const t3 = performance.now();
    times.push(t3 - t0);
    core.push(t1 - t0);
    play.push(t2 - t1);
    flush.push(t3 - t2);
  }
  const sorted = [...times].sort((a, b) => a - b);
  return { median: median(times), best: sorted[0], times,
    parts: { core: median(core), play: median(play), flush: median(flush) } };
}

export function runBenchmark(page, rounds = 25) {
  if (!page.readBytes("worst.dmd", worstDesign(page.designBytes())).ok) throw new Error("worst design refused");
  const full = time(page, rounds, true);
  const played = time(page, rounds, false);
  const result = { firstPaint: window.weftoraFirstPaint, ...played, full };
  const out = document.createElement("pre");
  out.id = "benchResult";
  out.style.cssText = "position: fixed; right: 8px; bottom: 8px; background: white; padding: 6px; margin: 0";
  out.textContent = `first paint ${result.firstPaint.toFixed(0)} ms\n` +
    `worst design's redraw: median ${result.median.toFixed(2)} ms, best ${result.best.toFixed(2)} ms\n` +
    `every operation played anew: median ${full.median.toFixed(2)} ms`;
  document.body.appendChild(out);
  window.weftoraBench = result;
  return result;
}
