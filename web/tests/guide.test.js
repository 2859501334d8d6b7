// The weaving guide's measurements in the page: the card as `weftora guide` prints it, a
// measurement taken or refused with the desktop guide's messages, its units and separator by
// the locale, and the progress kept in the browser's storage across a reload.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { browserSession, browsers, openPage, run, webRoot } from "./browsers.js";

const repo = join(webRoot, "..");
const fixtures = join(repo, "tests/fixtures");
const weftora = process.env.WEFTORA_BINARY || join(repo, "build/default/app/weftora");

// The desktop's card for a pick as the guide shows it: without its heading line, the changes
// numbered as the Change box counts them.
async function desktopCard(pick, units) {
  const lines = (await run(weftora, ["guide", join(fixtures, "startup.dmd"), "--pick", String(pick), "--units", units])).trimEnd().split("\n");
  return lines.slice(1).map((l, i) => (i === 0 ? l : i === 1 ? "    " + l : String(i - 1).padStart(2) + "  " + l)).join("\n");
}

const guide = (page) => page.evaluate(() => {
  const text = (id) => document.getElementById(id).textContent;
  return {
    pick: text("guidePick"), height: text("guideHeight"), card: text("guideCard"), label: text("guideMeasuredLabel"),
    drift: text("guideDrift"), correction: text("guideCorrection"), message: text("guideMessage"),
    units: document.getElementById("guideUnits").value,
    measurements: [...document.querySelectorAll("#guideMeasurements option")].map((o) => o.textContent),
  };
});

async function openGuide(page) {
  await page.keyboard.press("F5");
  await page.waitForSelector("dialog#guide[open] #guideMeasured");
}

async function enterMeasurement(page, text) {
  await page.$eval("#guideMeasured", (e) => (e.value = ""));
  await page.type("#guideMeasured", text);
  await page.keyboard.press("Enter");
}

// A page whose browser says it is in `language`, with nothing kept from an earlier test.
async function openIn(browser, url, language) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, "language", { get: () => language });
  }, language);
  await page.setViewport({ width: 1024, height: 768 });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
  await page.evaluate(() => new Promise((resolve) => {
    localStorage.clear();
    const r = indexedDB.deleteDatabase("weftora");
    r.onsuccess = r.onerror = r.onblocked = resolve;
  }));
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
  page.errors = errors;
  return page;
}

for (const name of browsers) {
  describe(`weaving guide in ${name}`, () => {
    const session = browserSession(name);

    test("a measurement is refused with the guide's messages, taken, and kept with the pick after a reload", async () => {
      const page = await openIn(session.browser, session.server.url, "en-US");
      await openGuide(page);
      let g = await guide(page);
      assert.equal(g.units, "in");
      assert.equal(g.label, "really lands at (inches from the selvedge)");
      assert.equal(g.card, await desktopCard(1, "in"));
      assert.equal(g.drift, "No measurement yet: the picks come out as designed.");
      // Out of the rug's width, or no figure at all: the range, and nothing is taken.
      for (const typed of ["99", "-1", "abc", "1,5.2"]) {
        await enterMeasurement(page, typed);
        g = await guide(page);
        assert.equal(g.message, "A measurement is the distance from the selvedge, from 0 to 30.00 in.", typed);
        assert.deepEqual(g.measurements, [], typed);
      }
      // Within the width, but a third of the way to where change 1 of the first pick lies.
      await enterMeasurement(page, "5");
      g = await guide(page);
      assert.equal(g.message, "That measurement does not fit change 1 of this pick.");
      assert.deepEqual(g.measurements, []);

      await page.focus("#guideCard");
      await page.keyboard.press("ArrowRight");
      g = await guide(page);
      assert.match(g.pick, /^pick 2 of \d+$/);
      assert.equal(g.card, await desktopCard(2, "in"));

      await enterMeasurement(page, "5.6");
      g = await guide(page);
      assert.equal(g.message, "");
      assert.deepEqual(g.measurements, ["pick 2, change 1 at 5.60 in"]);
      assert.equal(g.drift, "the strip runs 0.4 percent long (measured on pick 2)");
      assert.match(g.correction, /^(take up|let out) [\d.]+ in of strip at the end of this pick$/);
      assert.match(g.card, /\n\nas it will come out:\n/);
      const taken = g;

      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
      await openGuide(page);
      g = await guide(page);
      assert.deepEqual(g, { ...taken, message: "" });

      // Forgotten again with Clear all, and so after the next reload.
      await page.click("#guideClear");
      assert.deepEqual((await guide(page)).measurements, []);
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
      await openGuide(page);
      g = await guide(page);
      assert.deepEqual(g.measurements, []);
      assert.match(g.pick, /^pick 2 of /);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("Go to pick takes a whole pick of the rug and refuses the rest; Remove forgets the measurement chosen", async () => {
      const page = await openIn(session.browser, session.server.url, "en-US");
      await openGuide(page);
      const goTo = async (typed) => {
        await page.$eval("#guideGoTo", (e) => (e.value = ""));
        await page.type("#guideGoTo", typed);
        await page.keyboard.press("Enter");
        return guide(page);
      };
      for (const typed of ["0", "2.5", "241", "x"]) {
        const g = await goTo(typed);
        assert.equal(g.message, "The pick to go to is a whole number from 1 to 240.", typed);
        assert.equal(g.pick, "pick 1 of 240", typed);
      }
      assert.equal((await goTo("2")).pick, "pick 2 of 240");
      await enterMeasurement(page, "5.6");
      await goTo("3");
      await enterMeasurement(page, "13.5");
      let g = await guide(page);
      assert.deepEqual(g.measurements, ["pick 2, change 1 at 5.60 in", "pick 3, change 1 at 13.50 in"]);
      assert.match(g.drift, /\(measured on pick 3\)$/, "the last measurement is the one the guide plans from");
      assert.equal(await page.$eval("#guideRemove", (b) => b.disabled), true, "nothing chosen to remove");
      await page.select("#guideMeasurements", "pick 3, change 1 at 13.50 in");
      await page.click("#guideRemove");
      g = await guide(page);
      assert.deepEqual(g.measurements, ["pick 2, change 1 at 5.60 in"]);
      assert.equal(g.drift, "the strip runs 0.4 percent long (measured on pick 2)");

      // A shorter rug holds the pick to its last.
      await goTo("240");
      await page.evaluate(() => {
        const w = window.weftora.win;
        w.promptFor("Command2");
        w.answerPrompt("Command2", "30");
        window.weftora.render();
      });
      await page.waitForFunction(() => document.getElementById("guidePick").textContent === "pick 120 of 120");
      await page.focus("#guideCard");
      await page.keyboard.press("ArrowLeft");
      assert.equal((await guide(page)).pick, "pick 119 of 120", "one back from the last pick of the shorter rug");
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the correction per repeat is adopted through the ratio prompt, once, and Ctrl+Z takes it back", async () => {
      const page = await openIn(session.browser, session.server.url, "en-US");
      const bytes = () => page.evaluate(() => [...window.weftora.designBytes()]);
      const before = await bytes();
      await openGuide(page);
      assert.equal(await page.$eval("#guideAdopt", (b) => b.disabled), true, "nothing to adopt without a measurement");
      await page.focus("#guideCard");
      await page.keyboard.press("ArrowRight");
      await enterMeasurement(page, "5.6");
      await page.select("#guideCorrectionKind", "1");
      const g = await guide(page);
      const ratio = g.correction.match(/^cut each repeat [\d.]+ in (shorter|longer): ratio ([\d.]+)$/)?.[2];
      assert.ok(ratio, g.correction);
      await page.click("#guideAdopt");
      assert.equal((await guide(page)).message, `The ratio is now ${ratio}. Ctrl+Z undoes it.`);
      assert.equal(await page.$eval("#guideAdopt", (b) => b.disabled), true, "the same measurement corrects no further");
      const after = await bytes();
      assert.notDeepEqual(after, before);
      assert.ok(Buffer.from(after).toString("latin1").includes(ratio), "the ratio is in the design");
      await page.focus("#guideCard");
      await page.keyboard.down("Control");
      await page.keyboard.press("z");
      await page.keyboard.up("Control");
      assert.deepEqual(await bytes(), before);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("in a metric locale the guide starts in centimetres and takes the locale's comma", async () => {
      const page = await openIn(session.browser, session.server.url, "sv-SE");
      await openGuide(page);
      let g = await guide(page);
      assert.equal(g.units, "cm");
      assert.equal(g.label, "really lands at (cm from the selvedge)");
      assert.match(g.height, /^\d+,\d+ cm woven$/);
      await enterMeasurement(page, "100");
      assert.equal((await guide(page)).message, "A measurement is the distance from the selvedge, from 0 to 76,2 cm.");
      await page.focus("#guideCard");
      await page.keyboard.press("ArrowRight");
      await enterMeasurement(page, "14,2");
      g = await guide(page);
      assert.equal(g.message, "");
      assert.deepEqual(g.measurements, ["pick 2, change 1 at 14,2 cm"]);
      // The weaver's choice of inches holds over the locale's.
      await page.select("#guideUnits", "in");
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
      await openGuide(page);
      assert.equal((await guide(page)).units, "in");
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  });
}
