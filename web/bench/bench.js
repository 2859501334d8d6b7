// Speed of the page in headless chromium (or firefox: WEFTORA_BROWSERS), timed with
// performance.now(): the first paint of the start-up design from a local server with a cold
// cache (a new browser profile each time), and the redraw of the worst design the editors accept
// (400 segments of 0.25 percent, ratio 0.51, 30 inches wide, one pixel per pick on 1024 x 768),
// the core's drawing and the canvas's playing of it, beside the desktop's DrawRug of the same
// design in the same run (build/release/bench/rug_bench). Prints the medians.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { launch, openPage, run, serve, webRoot } from "../tests/browsers.js";

const repo = join(webRoot, "..");
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The worst design as a file: the start-up file with its values changed line by line.
async function worstDesign() {
  const lines = (await readFile(join(repo, "tests/fixtures/startup.dmd"), "latin1")).split("\r\n");
  const sizes = Array(400).fill(" .25 ").join(",");
  const colours = Array.from({ length: 400 }, (_, i) => ` ${(i % 90) + 1} `).join(",");
  const values = { 1: " 30 ", 3: " 553 ", 5: " 1 ", 9: " .51 ", 11: " 400 ", 13: sizes, 15: colours };
  for (const [i, v] of Object.entries(values)) lines[i] = v;
  return Buffer.from(lines.join("\r\n"), "latin1");
}

// The desktop's whole redraw of the same design on its canvas (bench/redraw_bench.cpp): median.
async function desktopRedraw() {
  const bench = process.env.WEFTORA_REDRAW_BENCH || join(repo, "build/release/bench/redraw_bench");
  const out = await run(bench, ["--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
    "--benchmark_format=json"]).catch(() => null);
  if (!out) return null;
  const r = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === "median");
  return r ? r.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[r.time_unit] : null;
}

// The page's redraw of the worst design: the core's drawing, the canvas's playing of it and the
// canvas's own drawing (a pixel read waits for it). Median of 25.
async function pageRedraw(page, bytes) {
  const times = await page.evaluate((bytes) => {
    const w = window.weftora;
    if (!w.readBytes("worst.dmd", new Uint8Array(bytes)).ok) throw new Error("worst design refused");
    const times = [];
    for (let i = 0; i < 25; ++i) {
      const t0 = performance.now();
      w.win.redraw();
      w.render();
      w.canvas.getContext("2d").getImageData(500, 400, 1, 1);
      times.push(performance.now() - t0);
    }
    return times;
  }, bytes);
  return median(times);
}

const name = (process.env.WEFTORA_BROWSERS || "chromium").split(",")[0];
const server = await serve();

const firstPaints = [];
for (let i = 0; i < 5; ++i) {
  const browser = await launch(name);
  const page = await openPage(browser, server.url);
  firstPaints.push(await page.evaluate(() => window.weftoraFirstPaint));
  await browser.close();
}

// The desktop and the page in turn, three rounds, so the machine's load weighs on both alike.
const browser = await launch(name);
const page = await openPage(browser, server.url);
const bytes = [...(await worstDesign())];
const rounds = [];
for (let i = 0; i < 3; ++i) {
  const desktop = await desktopRedraw();
  const web = await pageRedraw(page, bytes);
  rounds.push({ desktop, web });
}
await browser.close();
await server.close();

console.log(`${name}: first paint of the start-up design ${median(firstPaints).toFixed(0)} ms (median of ${firstPaints.length} cold starts: ${firstPaints.map((x) => x.toFixed(0)).join(", ")})`);
for (const r of rounds)
  console.log(`worst design's redraw: page ${r.web.toFixed(2)} ms, desktop ` +
    (r.desktop === null ? "(build the release preset: build/release/bench/redraw_bench)" : `${r.desktop.toFixed(2)} ms, page / desktop ${(r.web / r.desktop).toFixed(2)}`));
