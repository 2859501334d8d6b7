// What the service worker keeps is the whole download: every file of its list exists (one
// missing file fails the worker's install, and the page is then never kept for offline use), and
// together they stay under 1.5 MB compressed.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { webRoot } from "./browsers.js";

test("the kept files exist and weigh under 1.5 MB compressed", async () => {
  const worker = await readFile(join(webRoot, "sw.js"), "utf8");
  const files = JSON.parse(worker.match(/const kFiles = (\[[^\]]*\])/)[1].replace(/\s+/g, " "));
  assert.ok(files.includes("app/core/weftora.wasm") && files.includes("index.html"));
  let total = 0;
  for (const f of files.filter((f) => f !== "./")) total += gzipSync(await readFile(join(webRoot, f)), { level: 9 }).length;
  assert.ok(total > 50_000, `the core is there (${total} bytes)`);
  assert.ok(total < 1.5 * 1024 * 1024, `${total} bytes compressed`);
  // Every script the page loads is kept.
  for (const script of (await readFile(join(webRoot, "app/main.js"), "utf8")).matchAll(/from "\.\/([\w.]+)"/g))
    assert.ok(files.includes("app/" + script[1]), script[1]);
});
