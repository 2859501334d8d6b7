// The benchmark page (index.html#bench): times with performance.now() the redraw of the worst
// design the editors accept (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one pixel
// per pick on 1024 x 768): the core's drawing, the canvas's playing of it and the canvas's own
// drawing (a pixel read waits for it). The figures show on the page and in window.weftoraBench.
function worstDesign(startBytes) {
  const lines = new TextDecoder("latin1").decode(startBytes).split("\r\n");
  const values = { 1: " 30 ", 3: " 553 ", 5: " 1 ", 9: " .51 ", 11: " 400 ",
    13: Array(400).fill(" .25 ").join(","),
    15: Array.from({ length: 400 }, (_, i) => ` ${(i % 90) + 1} `).join(",") };
  for (const [i, v] of Object.entries(values)) lines[i] = v;
  return Uint8Array.from(lines.join("\r\n"), (c) => c.charCodeAt(0));
}

export function runBenchmark(page, rounds = 25) {
  if (!page.readBytes("worst.dmd", worstDesign(page.designBytes())).ok) throw new Error("worst design refused");
  const times = [];
  for (let i = 0; i < rounds; ++i) {
    const t0 = performance.now();
    page.win.redraw();
    page.render();
    page.canvas.getContext("2d").getImageData(500, 400, 1, 1);
    times.push(performance.now() - t0);
  }
  const sorted = [...times].sort((a, b) => a - b);
  const result = { firstPaint: window.weftoraFirstPaint, median: sorted[Math.floor(sorted.length / 2)], best: sorted[0], times };
  const out = document.createElement("pre");
  out.id = "benchResult";
  out.style.cssText = "position: fixed; right: 8px; bottom: 8px; background: white; padding: 6px; margin: 0";
  out.textContent = `first paint ${result.firstPaint.toFixed(0)} ms\nworst design's redraw: median ${result.median.toFixed(2)} ms, best ${result.best.toFixed(2)} ms`;
  document.body.appendChild(out);
  window.weftoraBench = result;
  return result;
}
