// The page's redraw plays again only what changed since the last one (app/surface.js): after
// each kind of change its canvas must hold exactly the pixels of the same drawing played whole.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { browserSession, browsers, openPage, webRoot } from "./browsers.js";

const fixtures = join(webRoot, "../tests/fixtures");

// The fixture with some of its values (by line number) replaced.
async function design(name, values = {}) {
  const lines = (await readFile(join(fixtures, name), "latin1")).split("\r\n");
  for (const [i, v] of Object.entries(values)) lines[i] = v;
  return [...Buffer.from(lines.join("\r\n"), "latin1")];
}

// Reads a design in (a redraw played over the last one), then the canvas's pixels against the
// same drawing played afresh: the count that differ and the first of them.
function afterReading(page, name, bytes) {
  return page.evaluate(async (name, bytes) => {
    const { forgetPlayed } = await import("/app/surface.js");
    const p = window.weftora;
    if (!p.readBytes(name, new Uint8Array(bytes)).ok) return { refused: name };
    const ctx = p.canvas.getContext("2d");
    const played = ctx.getImageData(0, 0, p.canvas.width, p.canvas.height).data;
    p.win.redraw();
    forgetPlayed(p.canvas);
    p.render();
    const whole = ctx.getImageData(0, 0, p.canvas.width, p.canvas.height).data;
    let count = 0, first = null;
    for (let i = 0; i < whole.length; i += 4) {
      if (played[i] !== whole[i] || played[i + 1] !== whole[i + 1] || played[i + 2] !== whole[i + 2]) {
        if (!first) first = { x: (i / 4) % p.canvas.width, y: Math.floor(i / 4 / p.canvas.width), played: [...played.slice(i, i + 3)], whole: [...whole.slice(i, i + 3)] };
        ++count;
      }
    }
    return { count, first };
  }, name, bytes);
}

for (const name of browsers) {
  describe(name, () => {
    const session = browserSession(name);

    for (const scale of [1, 2]) {
      test(`a redraw after each kind of change equals the drawing played whole (${scale}x)`, async () => {
        const page = await openPage(session.browser, session.server.url, 1024, 768, scale);
        // Each step changes the last one's drawing in one way.
        const steps = [
          ["three_colour_diamond.dmd", await design("three_colour_diamond.dmd")],
          // Figures that become shorter: the wider old texts must not stay behind.
          ["three_colour_diamond.dmd", await design("three_colour_diamond.dmd", { 1: " 7 ", 9: " 3.75 " })],
          // Another name in the title line, a colour and a size: texts and swatches change.
          ["other name.dmd", await design("three_colour_diamond.dmd", { 1: " 7 ", 13: " 20 , 30 , 50 ", 15: " 62 , 12 , 48 " })],
          // The same drawing again: only the rug is played.
          ["other name.dmd", await design("three_colour_diamond.dmd", { 1: " 7 ", 13: " 20 , 30 , 50 ", 15: " 62 , 12 , 48 " })],
          // Another number of segments: another number of operations.
          ["worst_design.dmd", await design("worst_design.dmd")],
          ["one_segment.dmd", await design("one_segment.dmd")],
        ];
        for (const [file, bytes] of steps) {
          const r = await afterReading(page, file, bytes);
          assert.equal(r.refused, undefined, `${file} read`);
          assert.equal(r.count, 0, `${file}: ${r.count} pixels differ, first ${JSON.stringify(r.first)}`);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  });
}
