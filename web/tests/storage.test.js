// The page's files through the window layer's storage, in chromium and firefox-esr: Get file and
// Save file with the File System Access API (a fake picker injected into the page, since a
// headless browser shows no real one), a save the weaver cancels, and the recent designs kept in
// IndexedDB across a reload.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { browserSession, browsers, openPage, webRoot } from "./browsers.js";

const fixtures = join(webRoot, "../tests/fixtures");

// A picker of the File System Access API that hands out files in the page's memory: the open
// picker gives the one file, the save picker a new one by the suggested name (or throws the
// AbortError a cancelled picker throws), and every write to a file is recorded in order.
function injectPicker(page, name, bytes) {
  return page.evaluate((name, bytes) => {
    window.fake = { writes: [], asked: [], cancel: false };
    const file = (name, data) => ({
      name,
      getFile: async () => new File([new Uint8Array(data)], name),
      createWritable: async () => {
        const parts = [];
        return {
          write: async (b) => parts.push(...new Uint8Array(b)),
          close: async () => window.fake.writes.push({ name, bytes: parts }),
        };
      },
    });
    window.showOpenFilePicker = async () => [file(name, bytes)];
    window.showSaveFilePicker = async ({ suggestedName }) => {
      window.fake.asked.push(suggestedName);
      if (window.fake.cancel) throw new DOMException("The user aborted a request.", "AbortError");
      return file(suggestedName, []);
    };
  }, name, bytes);
}

// Save file's box answered with what it proposes (Enter), or with the text given.
async function save(page, text) {
  await page.click("#menu13");
  await page.waitForSelector("#inputBox[open]");
  const proposed = await page.$eval("#inputText", (e) => e.value);
  if (text !== undefined) await page.$eval("#inputText", (e, t) => (e.value = t), text);
  await page.click("#inputOk");
  await page.waitForFunction(() => !document.getElementById("inputBox").open);
  return proposed;
}

const writes = (page, n) =>
  page.waitForFunction((n) => window.fake.writes.length >= n, {}, n).then(() => page.evaluate(() => window.fake.writes));

for (const name of browsers) {
  describe(name, () => {
    const session = browserSession(name);

    test("a file picked with Get file is written again by Save; a new name asks the save picker", async () => {
      const page = await openPage(session.browser, session.server.url);
      const fixture = await readFile(join(fixtures, "relabelled.dmd"));
      await injectPicker(page, "relabelled.dmd", [...fixture]);
      await page.click("#menu12");
      await page.waitForFunction(() => document.title === "Weftora - relabelled");

      // Enter on the proposed name saves over the picked file, with the bytes it was read from.
      assert.equal(await save(page), "/relabelled.dmd");
      let w = await writes(page, 1);
      assert.deepEqual(w.map((x) => x.name), ["relabelled.dmd"]);
      assert.deepEqual(Buffer.from(w[0].bytes), fixture);

      // A change, saved again: the same file, no picker.
      await page.click("#menu8");
      await save(page);
      w = await writes(page, 2);
      assert.deepEqual(w.map((x) => x.name), ["relabelled.dmd", "relabelled.dmd"]);
      assert.notDeepEqual(Buffer.from(w[1].bytes), fixture);
      assert.deepEqual(Buffer.from(w[1].bytes), Buffer.from(await page.evaluate(() => [...window.weftora.designBytes()])));
      assert.deepEqual(await page.evaluate(() => window.fake.asked), []);

      // A new name: the save picker is asked; cancelled, the weaver is told the disk has no copy.
      await page.evaluate(() => (window.fake.cancel = true));
      const beeps = await page.evaluate(() => window.weftoraBeeps || 0);
      await save(page, "/other");
      await page.waitForFunction(() => window.weftora.win.controls().message !== "");
      assert.equal(await page.evaluate(() => window.weftora.win.controls().message), "The design was not saved: other.dmd: cancelled");
      assert.equal(await page.evaluate(() => window.weftoraBeeps), beeps + 1);
      // Asked again, it writes the new file; a Save of that name after it needs no picker.
      await page.evaluate(() => (window.fake.cancel = false));
      await save(page, "/other");
      await writes(page, 3);
      await save(page, "/other");
      w = await writes(page, 4);
      assert.deepEqual(w.map((x) => x.name).slice(2), ["other.dmd", "other.dmd"]);
      assert.deepEqual(await page.evaluate(() => window.fake.asked), ["other.dmd", "other.dmd"]);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("the designs read and saved are recent designs after a reload, and open from there", async () => {
      const page = await openPage(session.browser, session.server.url);
      await page.waitForFunction(() => window.weftora.storageSettled !== undefined);
      const fixture = await readFile(join(fixtures, "three_colour_diamond.dmd"));
      const read = await page.evaluate((bytes) => window.weftora.readBytes("three_colour_diamond.dmd", new Uint8Array(bytes)).ok, [...fixture]);
      assert.equal(read, true);
      await page.evaluate(() => window.weftora.storageSettled());
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.weftora?.storageSettled !== undefined, { timeout: 20000 });
      const recent = await page.evaluate(() => window.weftora.win.recent());
      assert.equal(recent[0], "/three_colour_diamond.dmd");
      const opened = await page.evaluate(() => {
        const r = window.weftora.win.openRecent("/three_colour_diamond.dmd");
        window.weftora.render();
        return r.ok;
      });
      assert.equal(opened, true);
      assert.deepEqual(Buffer.from(await page.evaluate(() => [...window.weftora.designBytes()])), fixture);
      assert.equal(await page.title(), "Weftora - three_colour_diamond");
      // A name the storage does not hold is refused with the file reader's message.
      const missing = await page.evaluate(() => window.weftora.win.openRecent("/gone.dmd"));
      assert.equal(missing.ok, false);
      assert.match(missing.message, /gone\.dmd/);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

    test("a design kept by a page still open is not offered to another; once it is closed, it is", async () => {
      const first = await openPage(session.browser, session.server.url);
      await first.waitForFunction(() => window.weftora.storageSettled !== undefined);
      await first.click("#menu7");
      const shwoosh = await first.evaluate(() => [...window.weftora.designBytes()]);
      await first.evaluate(() => window.weftora.storageSettled());
      const second = await openPage(session.browser, session.server.url);
      await second.waitForFunction(() => window.weftora.storageSettled !== undefined);
      const offered = () => second.evaluate(() => window.weftora.win.history());
      // Whatever earlier tests left may be offered (and a restore offers the design it replaces
      // again), but never the open page's design.
      for (let i = 0, h = await offered(); h.canRestore && i < 6; ++i, h = await offered()) {
        await second.evaluate(() => window.weftora.win.restore());
        assert.notDeepEqual(await second.evaluate(() => [...window.weftora.designBytes()]), shwoosh);
      }
      await first.close();
      await second.reload({ waitUntil: "load" });
      await second.waitForSelector("#recoverYes:not([hidden])", { timeout: 10000 });
      await second.click("#recoverYes");
      assert.deepEqual(await second.evaluate(() => [...window.weftora.designBytes()]), shwoosh);
      await second.close();
    });
  });
}
