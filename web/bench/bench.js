// Speed of the page in headless chromium (or firefox: WEFTORA_BROWSERS), timed in the page with
// performance.now(): the first paint of the start-up design from a local server with a cold
// cache (a new browser profile each time), and the benchmark page's redraw of the worst design
// (index.html#bench, app/bench.js) in turn with the desktop's whole redraw of the same design
// (build/release/bench/redraw_bench, a release build), three rounds. Prints the medians.
import { join } from "node:path";
import { launch, openPage, run, serve, webRoot } from "../tests/browsers.js";

const repo = join(webRoot, "..");
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The desktop's whole redraw of the same design on its canvas (bench/redraw_bench.cpp): median.
async function desktopRedraw() {
  const bench = process.env.WEFTORA_REDRAW_BENCH || join(repo, "build/release/bench/redraw_bench");
  const out = await run(bench, ["--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
    "--benchmark_format=json"]).catch(() => null);
  if (!out) return null;
  const r = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === "median");
  return r ? r.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[r.time_unit] : null;
}

// The benchmark page's median (app/bench.js), loaded afresh each round.
async function pageRedraw(browser) {
  const page = await openPage(browser, server.url + "#bench");
  await page.waitForFunction(() => window.weftoraBench !== undefined, { timeout: 60000 });
  const r = await page.evaluate(() => window.weftoraBench.median);
  await page.close();
  return r;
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
const rounds = [];
for (let i = 0; i < 3; ++i) {
  const desktop = await desktopRedraw();
  const web = await pageRedraw(browser);
  rounds.push({ desktop, web });
}
await browser.close();
await server.close();

console.log(`${name}: first paint of the start-up design ${median(firstPaints).toFixed(0)} ms (median of ${firstPaints.length} cold starts: ${firstPaints.map((x) => x.toFixed(0)).join(", ")})`);
for (const r of rounds)
  console.log(`worst design's redraw: page ${r.web.toFixed(2)} ms, desktop ` +
    (r.desktop === null ? "(build the release preset: build/release/bench/redraw_bench)" : `${r.desktop.toFixed(2)} ms, page / desktop ${(r.web / r.desktop).toFixed(2)}`));
