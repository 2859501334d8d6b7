// Pictures and paper in the page against the desktop's: Export's PNG at 1x and 2x beside
// `weftora export --scale`, its SVG byte for byte beside `weftora export`'s, and Print's paper
// by the locale.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserSession, browsers, openPage, run, webRoot } from "./browsers.js";

const repo = join(webRoot, "..");
const fixtures = join(repo, "tests/fixtures");
const weftora = process.env.WEFTORA_BINARY || join(repo, "build/default/app/weftora");

let scratch;
before(async () => {
  scratch = await mkdtemp(join(tmpdir(), "weftora-pictures-"));
});
after(async () => {
  await rm(scratch, { recursive: true, force: true });
});

async function exported(design, ext, args) {
  const out = join(scratch, `${design.replace(/\W/g, "_")}-${args.join("_")}.${ext}`);
  await run(weftora, ["export", join(fixtures, design), out, ...args]);
  return readFile(out);
}

async function readIn(page, design) {
  const bytes = [...(await readFile(join(fixtures, design)))];
  return page.evaluate((name, bytes) => window.weftora.readBytes(name, new Uint8Array(bytes)), design, bytes);
}

// The page's PNG at `scale` against the desktop's PNG: their sizes, and within the rug's bounds
// the count of pixels that differ and the first of them.
function pngDifferences(page, scale, png) {
  return page.evaluate(async (scale, png) => {
    const { pngBlob } = await import("/app/export.js");
    const pixels = async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const x = c.getContext("2d");
      x.drawImage(img, 0, 0);
      return { w: img.width, h: img.height, data: x.getImageData(0, 0, img.width, img.height).data };
    };
    const have = await pixels(URL.createObjectURL(await pngBlob(window.weftora, scale)));
    const want = await pixels("data:image/png;base64," + png);
    const b = window.weftora.win.rugBounds();
    const left = Math.floor(b.left) * scale, top = Math.floor(b.top) * scale;
    const right = Math.ceil(b.left + b.width) * scale, bottom = Math.ceil(b.top + b.height) * scale;
    let count = 0, first = null;
    for (let y = top; y < bottom; ++y)
      for (let x = left; x < right; ++x) {
        const i = (y * want.w + x) * 4;
        if (want.data[i] !== have.data[i] || want.data[i + 1] !== have.data[i + 1] || want.data[i + 2] !== have.data[i + 2]) {
          if (!first) first = { x, y, want: [...want.data.slice(i, i + 3)], have: [...have.data.slice(i, i + 3)] };
          ++count;
        }
      }
    return { size: [have.w, have.h], wantSize: [want.w, want.h], count, first, pixels: (right - left) * (bottom - top) };
  }, scale, png.toString("base64"));
}

for (const name of browsers) {
  describe(name, () => {
    const session = browserSession(name);

    test("Export's PNG at 1x and 2x has the desktop's size and the desktop's rug, pixel for pixel", async () => {
      const page = await openPage(session.browser, session.server.url, 1024, 768);
      for (const design of ["three_colour_diamond.dmd", "worst_design.dmd"]) {
        assert.equal((await readIn(page, design)).ok, true, design);
        for (const scale of [1, 2]) {
          const d = await pngDifferences(page, scale, await exported(design, "png", ["--screen", "1024x768", "--scale", String(scale)]));
          assert.deepEqual(d.size, d.wantSize, `${design} ${scale}x: the picture's size`);
          assert.deepEqual(d.size, [1024 * scale, 768 * scale]);
          assert.ok(d.pixels > 10000 * scale * scale, "the rug is drawn");
          assert.equal(d.count, 0, `${design} ${scale}x: ${d.count} of ${d.pixels} differ, first ${JSON.stringify(d.first)}`);
        }
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("Export's SVG is the desktop's byte for byte but where text stands by the browser's font measures", async () => {
      const page = await openPage(session.browser, session.server.url, 1024, 768);
      const views = [["three_colour_diamond.dmd", "rug"], ["worst_design.dmd", "rug"], ["zigzag_no_reversals.dmd", "plan"]];
      for (const [design, view] of views) {
        assert.equal((await readIn(page, design)).ok, true, design);
        if (view === "plan") await page.click("#menu9");
        const have = (await page.evaluate(async () => (await import("/app/export.js")).svgText(window.weftora))).split("\n");
        const want = (await exported(design, "svg", ["--screen", "1024x768", "--view", view])).toString("utf8").split("\n");
        assert.equal(have.length, want.length, `${design} ${view}: lines`);
        // A text's place is the sum of the widths before it on its line, measured by the
        // browser's font engine here and by Qt's there: the only figures that may differ.
        const place = /^(<text .* x=")([^"]*)(" y=")([^"]*)(" .*)$/;
        let texts = 0, furthest = 0;
        for (let i = 0; i < want.length; ++i) {
          const a = have[i].match(place), b = want[i].match(place);
          if (!a || !b) {
            assert.equal(have[i], want[i], `${design} ${view}: line ${i + 1}`);
            continue;
          }
          ++texts;
          assert.equal(a[1] + a[3] + a[5], b[1] + b[3] + b[5], `${design} ${view}: line ${i + 1}`);
          furthest = Math.max(furthest, Math.abs(a[2] - b[2]), Math.abs(a[4] - b[4]));
        }
        assert.ok(texts > 10, `${design} ${view}: texts`);
        assert.ok(furthest < 5, `${design} ${view}: a text stands ${furthest} px from the desktop's`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("Print prints on the locale's paper: A4, or Letter in the Letter countries", async () => {
      const cases = [
        [["sv-SE"], "A4", [595, 842]],
        [["en-US", "en"], "Letter", [612, 792]],
        [["fr-CA"], "Letter", [612, 792]],
        [["es-MX"], "Letter", [612, 792]],
        [["en-GB"], "A4", [595, 842]],
        // A language alone takes its likely country.
        [["en"], "Letter", [612, 792]],
        [["de"], "A4", [595, 842]],
        [[], "A4", [595, 842]],
      ];
      for (const [languages, paper, points] of cases) {
        const page = await session.browser.newPage();
        await page.setViewport({ width: 1024, height: 768 });
        await page.evaluateOnNewDocument((languages) => {
          Object.defineProperty(navigator, "languages", { get: () => languages });
          Object.defineProperty(navigator, "language", { get: () => languages[0] });
          window.print = () => { window.printed = (window.printed || 0) + 1; };
        }, languages);
        await page.goto(session.server.url, { waitUntil: "load" });
        await page.waitForFunction(() => window.weftora !== undefined);
        await page.evaluate(() => window.weftora.print());
        const r = await page.evaluate(() => {
          const img = document.querySelector("#printPage img");
          return { printed: window.printed, paper: window.weftora.paper.name, rule: document.getElementById("printPaper").textContent,
            width: img.style.width, height: img.style.height };
        });
        const what = JSON.stringify(languages);
        assert.equal(r.printed, 1, what);
        assert.equal(r.paper, paper, what);
        assert.match(r.rule, new RegExp(`size: ${paper} portrait; margin: 0.25in`, "i"), what);
        // The drawing fills the paper inside the margins.
        const inches = paper === "A4" ? [210 / 25.4 - 0.5, 297 / 25.4 - 0.5] : [8, 10.5];
        assert.ok(Math.abs(parseFloat(r.width) - inches[0]) < 0.001 && Math.abs(parseFloat(r.height) - inches[1]) < 0.001, `${what}: ${r.width} x ${r.height}`);
        if (name === "chromium") {
          // The printed document's page, in points, is the paper's.
          const pdf = (await page.pdf({ preferCSSPageSize: true })).toString("latin1");
          const box = pdf.match(/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/);
          assert.ok(box, "a page in the PDF");
          assert.deepEqual([Math.round(box[1]), Math.round(box[2])], points, what);
          assert.equal((pdf.match(/\/Type\s*\/Page[^s]/g) || []).length, 1, `${what}: one page`);
        }
        await page.close();
      }
    });
  });
}
