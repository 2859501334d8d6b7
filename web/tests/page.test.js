// The page in Debian's chromium and firefox-esr, headless: the rug equal pixel for pixel to the
// desktop's `weftora export` of the same design on the same screen, the prompts, the editors,
// the file's bytes both ways, the Fabric plan and a second visit with the network off.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { mkdtemp, readFile, readdir, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserSession, browsers, openPage, rugDifferences, run, webRoot } from "./browsers.js";

const repo = join(webRoot, "..");
const fixtures = join(repo, "tests/fixtures");
const weftora = process.env.WEFTORA_BINARY || join(repo, "build/default/app/weftora");
const kRugDesigns = ["three_colour_diamond.dmd", "one_segment.dmd", "worst_design.dmd",
  "zigzag_no_reversals.dmd", "typed_values.dmd"];

let scratch;
before(async () => {
  scratch = await mkdtemp(join(tmpdir(), "weftora-web-"));
});
after(async () => {
  await rm(scratch, { recursive: true, force: true });
});

async function exported(design, width, height) {
  const out = join(scratch, `${design.replace(/\W/g, "_")}-${width}x${height}.png`);
  if (!existsSync(out)) await run(weftora, ["export", join(fixtures, design), out, "--screen", `${width}x${height}`]);
  return (await readFile(out)).toString("base64");
}

async function readIn(page, design) {
  const bytes = [...(await readFile(join(fixtures, design)))];
  return page.evaluate((name, bytes) => window.weftora.readBytes(name, new Uint8Array(bytes)), design, bytes);
}

const state = (page) => page.evaluate(() => {
  const c = window.weftora.win.controls();
  return { message: c.message, editor: c.editor, fabricShown: c.fabricShown, beeps: window.weftoraBeeps };
});

// Answers the open input box, and waits until the page has taken the answer.
async function answer(page, text) {
  await page.waitForSelector("#inputBox[open]");
  const taken = await page.evaluate((t) => {
    document.getElementById("inputText").value = t;
    return window.weftora.answers || 0;
  }, text);
  await page.click("#inputOk");
  await page.waitForFunction((n) => (window.weftora.answers || 0) > n, {}, taken);
}

for (const name of browsers) {
  describe(name, () => {
    const session = browserSession(name);

    test("the rug of the start-up design and of five designs read in equals the desktop's", async () => {
      for (const [width, height] of [[1024, 768], [1280, 800]]) {
        const page = await openPage(session.browser, session.server.url, width, height);
        const start = await rugDifferences(page, await exported("startup.dmd", width, height));
        assert.ok(start.pixels > 10000, "the rug is drawn");
        assert.equal(start.count, 0, `start-up ${width}x${height}: ${JSON.stringify(start.first)}`);
        for (const design of kRugDesigns) {
          assert.equal((await readIn(page, design)).ok, true, design);
          const d = await rugDifferences(page, await exported(design, width, height));
          assert.equal(d.count, 0, `${design} ${width}x${height}: ${d.count} of ${d.pixels} differ, first ${JSON.stringify(d.first)}`);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      }
    });

    test("a refused prompt answer beeps, shows its message and asks again; an accepted one redraws", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.click("#Command1");
      await answer(page, "4x");
      let s = await state(page);
      assert.equal(s.message, "Non-numeric characters not allowed (but decimals are OK)");
      assert.equal(s.beeps, 1);
      assert.equal(await page.$eval("#Label2", (e) => e.textContent), s.message);
      await answer(page, "0");
      s = await state(page);
      assert.equal(s.message, "Zero is not allowed here.  Enter a number greater than 0.");
      await answer(page, "45");
      await page.waitForFunction(() => !document.getElementById("inputBox").open);
      s = await state(page);
      assert.equal(s.message, "");
      assert.equal(s.beeps, 2);
      const d = await rugDifferences(page, await exported("startup.dmd", 1024, 768));
      assert.ok(d.count > 1000, "the rug 45 inches wide is not the start-up rug");
      await page.close();
    });

    test("the window layer's prompts: a rug too big for the screen is refused, the ratio's Cancel redraws", async () => {
      const page = await openPage(session.browser, session.server.url);
      const start = await page.evaluate(() => window.weftora.win.history().canUndo);
      await page.click("#Command3");
      await page.waitForSelector("#inputBox[open]");
      const picks = await page.$eval("#inputText", (e) => e.value);
      assert.match(picks, /^[0-9.]+$/);
      await answer(page, "100000");
      let s = await state(page);
      assert.match(s.message, /^SORRY!  Your screen does not have enough pixels/);
      assert.equal(s.beeps, 1);
      // The refused figure is not kept: the box offers the design's own again.
      assert.equal(await page.$eval("#inputText", (e) => e.value), picks);
      await answer(page, "");
      await page.waitForFunction(() => !document.getElementById("inputBox").open);
      await page.click("#Command5");
      await answer(page, "0.3");
      s = await state(page);
      assert.equal(s.message, "SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.");
      assert.equal(s.beeps, 2);
      await answer(page, "");
      s = await state(page);
      assert.equal(s.message, "");
      assert.equal(await page.$eval("#Label2", (e) => e.classList.contains("hidden")), true);
      assert.equal((await rugDifferences(page, await exported("startup.dmd", 1024, 768))).count, 0);
      assert.equal(await page.evaluate(() => window.weftora.win.history().canUndo), start);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("width 45 and new segment sizes save the bytes the desktop writes", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.click("#Command1");
      await answer(page, "45");
      await page.click("#Command8");
      await page.waitForSelector("#SizeText:not(.hidden)");
      // Sizes that do not total 100 are refused at OK, with the message, and the old ones stay.
      await page.evaluate(() => { const t = document.getElementById("SizeText"); t.value = " 50 40"; t.dispatchEvent(new Event("input")); });
      await page.click("#Command10");
      let s = await state(page);
      assert.match(s.message, /100/);
      await page.click("#Command8");
      await page.evaluate(() => { const t = document.getElementById("SizeText"); t.value = " 40 30 20 10"; t.dispatchEvent(new Event("input")); });
      await page.click("#Command10");
      s = await state(page);
      assert.equal(s.editor, "");
      assert.equal(s.message, "");
      // Save file: the desktop's prompt loop, then the download's bytes (caught as the page
      // hands them over). This test leaves the File System Access API out, as Firefox has it.
      await page.evaluate(() => {
        delete window.showSaveFilePicker;
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          window.savedBlob = blob;
          return make(blob);
        };
        HTMLAnchorElement.prototype.click = function () { window.savedName = this.download; };
      });
      await page.click("#menu13");
      await page.waitForSelector("#inputBox[open]");
      assert.equal(await page.$eval("#inputTitle", (e) => e.textContent), "FILE SAVING");
      // The page's one folder is proposed, the cursor after it.
      assert.deepEqual(await page.$eval("#inputText", (e) => [e.value, e.selectionStart]), ["/", 1]);
      const refusals = [
        ["wide", "No drive given.   Try again."],
        ["/widerug99", "File name too long (LIMIT OF 8 CHARACTERS).  Try again"],
        ["/", "Add file name or press CANCEL"],
      ];
      for (const [typed, message] of refusals) {
        const beeps = (await state(page)).beeps;
        await answer(page, typed);
        s = await state(page);
        assert.equal(s.message, message, typed);
        assert.equal(s.beeps, beeps + 1, typed);
      }
      // A name in a folder the page has not: refused at the write, and the loop ends.
      await answer(page, "/old/plaid");
      await page.waitForFunction(() => !document.getElementById("inputBox").open);
      s = await state(page);
      assert.equal(s.message, "Bad file name.       Press 'Save file' again");
      assert.equal(await page.evaluate(() => window.savedName), undefined);
      await page.click("#menu13");
      await answer(page, "/wide");
      await page.waitForFunction(() => window.savedName !== undefined);
      assert.equal(await page.evaluate(() => window.savedName), "wide.dmd");
      const bytes = Buffer.from(await page.evaluate(async () => [...new Uint8Array(await window.savedBlob.arrayBuffer())]));
      assert.equal(await page.title(), "Weftora - wide");
      // The extension as the desktop makes it: from the name's first point on, ".dmd".
      await page.evaluate(() => { window.savedName = undefined; });
      await page.click("#menu13");
      await answer(page, "/plaid.v2.txt");
      await page.waitForFunction(() => window.savedName !== undefined);
      assert.equal(await page.evaluate(() => window.savedName), "plaid.dmd");
      assert.equal(await page.title(), "Weftora - plaid");
      // The desktop's file of the same design: the start-up file with the same edits, the typed
      // width as typed (the desktop keeps a typed number's text) and the sizes as listed.
      const expected = (await readFile(join(fixtures, "startup.dmd"))).toString("latin1")
        .replace(/\r\n 30 \r\n/, "\r\n45\r\n").replace(/\r\n 25 , 35 , 25 , 15 \r\n/, "\r\n 40 , 30 , 20 , 10 \r\n");
      assert.notEqual(expected, (await readFile(join(fixtures, "startup.dmd"))).toString("latin1"));
      assert.equal(bytes.toString("latin1"), expected);
      await run(weftora, ["plan", join(fixtures, "startup.dmd")]); // the desktop reads what it wrote
      await page.close();
    });

    test("the colour editor shows the chart, refuses a number beyond it and a wrong count", async () => {
      const page = await openPage(session.browser, session.server.url);
      const before = await page.evaluate(() => [...window.weftora.designBytes()]);
      const type = (text) => page.evaluate((t) => {
        const box = document.getElementById("ColorText");
        box.value = t;
        box.dispatchEvent(new Event("input"));
      }, text);
      await page.click("#Command9");
      await page.waitForSelector("#Picture1:not(.hidden)");
      // The chart's first cell holds colour 1 (black) at its top left.
      assert.deepEqual(await page.evaluate(() => [...document.getElementById("Picture1").getContext("2d").getImageData(3, 3, 1, 1).data.slice(0, 3)]), [0, 0, 0]);
      const cases = [
        { text: " 46 39 95 9", message: "Color number is outside 1-90 range           Re-enter values         " },
        { text: " 46 39", ok: true, message: "Too many or too few color numbers:           Re-enter values       " },
      ];
      for (const c of cases) {
        const beeps = (await state(page)).beeps;
        await type(c.text);
        if (c.ok) await page.click("#Command6");
        const s = await state(page);
        assert.equal(s.message, c.message, c.text);
        assert.equal(s.beeps, beeps + 1, c.text);
      }
      assert.equal((await state(page)).editor, "", "OK closes the editor");
      assert.deepEqual(await page.evaluate(() => [...window.weftora.designBytes()]), before, "the colours are as before");
      await page.close();
    });

    test("a file read in shows its design; a faulty one its message and keeps the design", async () => {
      const page = await openPage(session.browser, session.server.url);
      const before = await page.evaluate(() => [...window.weftora.designBytes()]);
      const bad = await readIn(page, "not_a_number.dmd");
      assert.equal(bad.ok, false);
      assert.match(bad.message, /not_a_number\.dmd/);
      assert.deepEqual(await page.evaluate(() => [...window.weftora.designBytes()]), before);
      assert.equal((await readIn(page, "relabelled.dmd")).ok, true);
      const saved = Buffer.from(await page.evaluate(() => [...window.weftora.designBytes()]));
      assert.deepEqual(saved, await readFile(join(fixtures, "relabelled.dmd")));
      assert.equal(await page.title(), "Weftora - relabelled");
      await page.close();
    });

    test("a second visit works with the network off", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        // Kept once the worker has installed: the page, the script and the core.
        for (let i = 0; i < 100 && !(await caches.match("app/core/weftora.wasm")); ++i)
          await new Promise((r) => setTimeout(r, 50));
      });
      session.server.offline();
      try {
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
        assert.equal((await rugDifferences(page, await exported("startup.dmd", 1024, 768))).count, 0);
      } finally {
        session.server.online();
      }
      await page.close();
    });

    test("undo takes a change back; after a reload the unsaved design is offered back", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.click("#menu8");
      const zigzag = await page.evaluate(() => [...window.weftora.designBytes()]);
      await page.keyboard.down("Control");
      await page.keyboard.press("z");
      await page.keyboard.up("Control");
      const undone = await page.evaluate(() => [...window.weftora.designBytes()]);
      assert.notDeepEqual(undone, zigzag);
      await page.evaluate(() => window.weftora.win.redo());
      assert.deepEqual(await page.evaluate(() => [...window.weftora.designBytes()]), zigzag);
      // Kept after the change; give the storage its moment, then reload.
      await page.evaluate(() => { window.weftora.render(); return new Promise((r) => setTimeout(r, 300)); });
      await page.reload({ waitUntil: "load" });
      await page.waitForSelector("#recoverYes:not([hidden])", { timeout: 10000 });
      assert.match(await page.$eval("#recoveryBar span", (e) => e.textContent), /^The unsaved design of .*, was kept\. To bring it back: Restore unsaved design/);
      await page.click("#recoverYes");
      await page.waitForFunction((want) => String([...window.weftora.designBytes()]) === String(want), {}, zigzag);
      // The restore is a step of its own: undo goes back to the design the reload began with.
      assert.deepEqual(await page.evaluate(() => window.weftora.win.history().undoText), "Undo restore unsaved design");
      await page.evaluate(() => { window.weftora.win.undo(); window.weftora.render(); });
      assert.deepEqual(await page.evaluate(() => [...window.weftora.designBytes()]), undone);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the weaving guide's band: the current pick framed, the woven ones greyed, and it follows the pick", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.keyboard.press("F5");
      await page.waitForSelector("#guideBand");
      const look = () => page.evaluate(() => {
        const g = window.weftoraGuideBand, c = document.getElementById("guideBand");
        const at = (x, y) => [...c.getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3)];
        return { g, size: [c.width, c.height], frame: at(1, g.currentTop), inside: at(400, Math.floor((g.currentTop + g.doneTop) / 2)),
          below: g.doneTop < g.height ? at(400, g.height - 1) : null, text: document.getElementById("guidePick").textContent };
      });
      let b = await look();
      assert.equal(b.g.shown, true);
      assert.deepEqual(b.size, [800, b.g.height]);
      assert.match(b.text, /^pick 1 of /);
      assert.deepEqual(b.frame, [255, 0, 0]);
      // Pick 1: nothing woven yet, the frame at the band's foot.
      assert.equal(b.g.doneTop, b.g.height);
      assert.ok(Math.abs(b.g.doneTop - b.g.currentTop - 12) <= 1, "each pick 12 pixels high");
      for (let i = 0; i < 10; ++i) await page.keyboard.press("ArrowRight");
      b = await look();
      assert.match(b.text, /^pick 11 of /);
      assert.ok(b.g.doneTop < b.g.height, "the woven picks lie below the frame");
      assert.deepEqual(b.frame, [255, 0, 0]);
      // Greyed: every channel pulled towards 128 from the rug's colour.
      assert.ok(b.below.every((v) => v >= 64 && v <= 212), JSON.stringify(b.below));
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the Fabric plan replaces the rug and hides the parameter buttons", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.click("#menu9");
      const s = await state(page);
      assert.equal(s.fabricShown, true);
      assert.equal(await page.$eval("#menu9", (e) => e.disabled), true);
      assert.equal(await page.$eval("#Command1", (e) => e.classList.contains("hidden")), true);
      const d = await rugDifferences(page, await exported("startup.dmd", 1024, 768));
      assert.ok(d.count > d.pixels / 2, "the rug is gone");
      await page.click("#menu6");
      assert.equal((await rugDifferences(page, await exported("startup.dmd", 1024, 768))).count, 0);
      await page.close();
    });
  });
}
