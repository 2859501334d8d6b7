// The README's pictures of the page: docs/browser-chromium.png and docs/browser-firefox.png, the
// page at 1280 x 800 with docs/sunset.dmd read in, in each of the system's browsers.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { launch, openPage, serve, webRoot } from "../tests/browsers.js";

const repo = join(webRoot, "..");
const server = await serve();
const bytes = [...(await readFile(join(repo, "docs/sunset.dmd")))];
for (const name of ["chromium", "firefox"]) {
  const browser = await launch(name);
  const page = await openPage(browser, server.url, 1280, 800);
  const ok = await page.evaluate((b) => window.weftora.readBytes("sunset.dmd", new Uint8Array(b)).ok, bytes);
  if (!ok) throw new Error("docs/sunset.dmd was refused");
  await page.screenshot({ path: join(repo, `docs/browser-${name}.png`) });
  await browser.close();
}
await server.close();
