// The colour check and "View as" in the page against the desktop: the figures `weftora colours`
// prints, and the rug as `weftora export --vision` draws it, pixel for pixel.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserSession, browsers, openPage, rugDifferences, run, webRoot } from "./browsers.js";

const repo = join(webRoot, "..");
const fixtures = join(repo, "tests/fixtures");
const weftora = process.env.WEFTORA_BINARY || join(repo, "build/default/app/weftora");

let scratch;
before(async () => {
  scratch = await mkdtemp(join(tmpdir(), "weftora-colours-"));
});
after(async () => {
  await rm(scratch, { recursive: true, force: true });
});

const exports = new Map();
async function exported(design, vision) {
  const key = design + vision;
  if (!exports.has(key)) {
    const out = join(scratch, `${design.replace(/\W/g, "_")}-${vision}.png`);
    await run(weftora, ["export", join(fixtures, design), out, "--screen", "1024x768", "--vision", vision]);
    exports.set(key, (await readFile(out)).toString("base64"));
  }
  return exports.get(key);
}

async function readDesign(page, design) {
  const bytes = [...(await readFile(join(fixtures, design)))];
  const r = await page.evaluate((name, bytes) => window.weftora.readBytes(name, Uint8Array.from(bytes)).ok, design, bytes);
  assert.equal(r, true, design);
}

const visions = [["normal", "0"], ["protan", "1"], ["deutan", "2"], ["tritan", "3"]];

for (const name of browsers) {
  describe(`colour check in ${name}`, () => {
    const session = browserSession(name);

    test("F7 shows the desktop's figures, the segments' colours and what to cut instead, and follows the design", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.keyboard.press("F7");
      await page.waitForSelector("dialog#colourCheck[open]");
      const shown = () => page.evaluate(() => ({
        pairs: document.getElementById("colourPairs").textContent,
        segments: [...document.querySelectorAll("#colourSegments li")].map((li) => [li.textContent, li.querySelector(".swatch")?.style.backgroundColor]),
        suggestions: [...document.querySelectorAll("#colourSuggestions li")].map((li) => li.textContent),
      }));
      let s = await shown();
      assert.equal(s.pairs, await run(weftora, ["colours", join(fixtures, "startup.dmd")]));
      assert.match(s.pairs, /WARNING/);
      // Each segment's colour is the first of its pair's in the desktop's JSON, with its swatch.
      const json = JSON.parse(await run(weftora, ["colours", "--format", "json", join(fixtures, "startup.dmd")]));
      assert.deepEqual(s.segments.map((x) => Number(x[0].match(/^Segment \d+: Colour (\d+): [a-z ]+, RGB \d+, \d+, \d+$/)?.[1])),
        json.pairs.map((p) => p.colours[0]));
      for (const [text, background] of s.segments)
        assert.equal(background, "rgb(" + text.match(/RGB (\d+, \d+, \d+)$/)[1] + ")");
      // The pair that warns has a colour offered in its place; the others none.
      assert.equal(s.suggestions.length, 1);
      assert.match(s.suggestions[0], /^Segments \d+-\d+: colour \d+ \([a-z ]+\) for segment \d+ in place of colour \d+, [\d.]+ from it$/);

      // Another design read in: the open check shows its figures.
      await readDesign(page, "three_colour_diamond.dmd");
      s = await shown();
      assert.equal(s.pairs, await run(weftora, ["colours", join(fixtures, "three_colour_diamond.dmd")]));
      assert.deepEqual(s.suggestions, ["No pair is too alike."]);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("View as draws the rug as `weftora export --vision` does, says so, and Ctrl+Alt+0 brings the true colours back", async () => {
      const page = await openPage(session.browser, session.server.url);
      const normal = await exported("startup.dmd", "normal");
      for (const [vision, key] of [...visions.slice(1), visions[0]]) {
        await page.keyboard.down("Control");
        await page.keyboard.down("Alt");
        await page.keyboard.press(key);
        await page.keyboard.up("Alt");
        await page.keyboard.up("Control");
        const d = await rugDifferences(page, await exported("startup.dmd", vision));
        assert.equal(d.count, 0, `${vision}: ${JSON.stringify(d.first)}`);
        const line = await page.evaluate(() => { const l = document.getElementById("seenAsLine"); return l && !l.hidden ? l.textContent : ""; });
        if (vision === "normal") {
          assert.equal(line, "");
        } else {
          assert.match(line, /^Seen as [a-z]+: Ctrl\+Alt\+0 for normal vision$/);
          // The simulation is seen: the rug is not the true one.
          assert.ok((await rugDifferences(page, normal)).count > 0, vision);
        }
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the colour check shows the rug as each eye sees it, pixel for pixel as `weftora export --vision`", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.keyboard.press("F7");
      await page.waitForSelector("#visionRugs canvas");
      for (const [v, [vision]] of visions.entries()) {
        const d = await page.evaluate(async (png, v) => {
          const b = window.weftora.win.rugBounds();
          const img = new Image();
          img.src = "data:image/png;base64," + png;
          await img.decode();
          const c = Object.assign(document.createElement("canvas"), { width: img.width, height: img.height });
          c.getContext("2d").drawImage(img, 0, 0);
          const rug = document.querySelectorAll("#visionRugs canvas")[v];
          const w = rug.width, h = rug.height;
          const want = c.getContext("2d").getImageData(Math.floor(b.left), Math.floor(b.top), w, h).data;
          const have = rug.getContext("2d").getImageData(0, 0, w, h).data;
          let count = 0;
          for (let i = 0; i < want.length; i += 4)
            if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++count;
          return { count, size: [w, h], label: rug.getAttribute("aria-label") };
        }, await exported("startup.dmd", vision), v);
        assert.equal(d.count, 0, `${vision} ${JSON.stringify(d)}`);
        assert.ok(d.size[0] > 100 && d.size[1] > 100, JSON.stringify(d.size));
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the context menu offers the colour check and the four visions, the one on show checked", async () => {
      const page = await openPage(session.browser, session.server.url);
      const menu = async () => {
        await page.mouse.click(900, 700, { button: "right" });
        return page.$$eval("#contextMenu button", (bs) => bs.map((b) => [b.textContent, b.getAttribute("aria-checked")]));
      };
      let items = await menu();
      assert.ok(items.some(([t]) => t === "Colour check...F7"), JSON.stringify(items));
      assert.deepEqual(items.filter(([, c]) => c !== null).map(([t, c]) => [t.replace(/^\W+/u, ""), c]), [
        ["Normal visionCtrl+Alt+0", "true"], ["ProtanopiaCtrl+Alt+1", "false"],
        ["DeuteranopiaCtrl+Alt+2", "false"], ["TritanopiaCtrl+Alt+3", "false"]]);
      await page.evaluate(() => [...document.querySelectorAll("#contextMenu button")].find((b) => b.textContent.includes("Tritanopia")).click());
      assert.equal((await rugDifferences(page, await exported("startup.dmd", "tritan"))).count, 0);
      items = await menu();
      assert.deepEqual(items.filter(([, c]) => c === "true").map(([t]) => t.replace(/^\W+/u, "")), ["TritanopiaCtrl+Alt+3"]);
      await page.keyboard.press("Escape");
      await page.close();
    });
  });
}
