// Speed of the page in headless chromium (or firefox: WEFTORA_BROWSERS), timed in the page with
// performance.now(): the first paint of the start-up design from a local server with a cold
// cache (a new browser profile each time), and the benchmark page's redraw of the worst design
// (index.html#bench, app/bench.js) in turn with the desktop's whole redraw of the same design
// (build/release/bench/redraw_bench, a release build), round after round, so that the machine's
// load weighs on both alike. Each round gives a ratio of the page's median to the desktop's
// median of that round; the figure is the median of the rounds' ratios. WEFTORA_ROUNDS sets the
// rounds (7).
import { loadavg } from "node:os";
import { join } from "node:path";
import { launch, openPage, run, serve, webRoot } from "../tests/browsers.js";

const repo = join(webRoot, "..");
// The desktop's benchmark draws with Qt and needs no display.
process.env.QT_QPA_PLATFORM ||= "offscreen";
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const load = () => loadavg().map((x) => x.toFixed(1)).join(" ");

// The desktop's whole redraw of the same design on its canvas (bench/redraw_bench.cpp): median.
async function desktopRedraw() {
  const bench = process.env.WEFTORA_REDRAW_BENCH || join(repo, "build/release/bench/redraw_bench");
  const out = await run(bench, ["--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
    "--benchmark_format=json"]).catch(() => null);
  if (!out) return null;
  const r = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === "median");
  return r ? r.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[r.time_unit] : null;
}

// The benchmark page's figures (app/bench.js), loaded afresh each round.
async function pageRedraw(browser) {
  const page = await openPage(browser, server.url + "#bench");
  await page.waitForFunction(() => window.weftoraBench !== undefined, { timeout: 60000 });
  const r = await page.evaluate(() => window.weftoraBench);
  await page.close();
  return r;
}

const name = (process.env.WEFTORA_BROWSERS || "chromium").split(",")[0];
const roundCount = Number(process.env.WEFTORA_ROUNDS) || 7;
const server = await serve();
const loadBefore = load();

const firstPaints = [];
for (let i = 0; i < 5; ++i) {
  const browser = await launch(name);
  const page = await openPage(browser, server.url);
  firstPaints.push(await page.evaluate(() => window.weftoraFirstPaint));
  await browser.close();
}

const browser = await launch(name);
const rounds = [];
for (let i = 0; i < roundCount; ++i) {
  const desktop = await desktopRedraw();
  const web = await pageRedraw(browser);
  rounds.push({ desktop, web });
}
await browser.close();
await server.close();

const ms = (x) => x.toFixed(2);
console.log(`machine: load average ${loadBefore} before, ${load()} after`);
console.log(`${name}: first paint of the start-up design ${median(firstPaints).toFixed(0)} ms (median of ${firstPaints.length} cold starts: ${firstPaints.map((x) => x.toFixed(0)).join(", ")})`);
for (const [i, r] of rounds.entries()) {
  const w = r.web;
  console.log(`round ${i + 1}: desktop ${r.desktop === null ? "-" : ms(r.desktop)} ms; page ${ms(w.median)} ms ` +
    `(core ${ms(w.parts.core)}, playing ${ms(w.parts.play)}, canvas ${ms(w.parts.flush)}), ` +
    `every operation played ${ms(w.full.median)} ms` +
    (r.desktop === null ? "" : `; page / desktop ${ms(w.median / r.desktop)}, every operation ${ms(w.full.median / r.desktop)}`));
}
if (rounds.some((r) => r.desktop === null)) {
  console.log("(the desktop's figure needs a release build: cmake --preset release && cmake --build --preset release --target redraw_bench)");
} else {
  const ratio = median(rounds.map((r) => r.web.median / r.desktop));
  const full = median(rounds.map((r) => r.web.full.median / r.desktop));
  console.log(`worst design's redraw, median of ${rounds.length} rounds: page / desktop ${ms(ratio)} ` +
    `(desktop ${ms(median(rounds.map((r) => r.desktop)))} ms, page ${ms(median(rounds.map((r) => r.web.median)))} ms); ` +
    `with every operation played anew ${ms(full)} (${ms(median(rounds.map((r) => r.web.full.median)))} ms)`);
}
