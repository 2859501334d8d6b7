// The system's browsers under puppeteer-core (no browser is downloaded): Debian's chromium and
// firefox-esr, headless, and a small static server for the page.
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

export const webRoot = fileURLToPath(new URL("..", import.meta.url));

// The browsers the tests run in: WEFTORA_BROWSERS="chromium" runs in one.
export const browsers = (process.env.WEFTORA_BROWSERS || "chromium,firefox").split(",");

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".png": "image/png",
};

// Serves web/ on 127.0.0.1 at a free port; `offline()` makes every request fail (the network off).
export async function serve() {
  let down = false;
  const server = createServer(async (req, res) => {
    if (down) return req.socket.destroy();
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^\/+/, "");
    const file = join(webRoot, path === "" ? "index.html" : path);
    try {
      if (!file.startsWith(webRoot) || !(await stat(file)).isFile()) throw new Error("none");
      res.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
      res.end(await readFile(file));
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    offline() { down = true; },
    online() { down = false; },
    close() { return new Promise((r) => { server.closeAllConnections?.(); server.close(r); }); },
  };
}

export const kBrowsers = {
  chromium: {
    browser: "chrome",
    executablePath: "/usr/bin/chromium",
    // Chromium refuses its sandbox to root.
    args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
  },
  firefox: {
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    protocol: "webDriverBiDi",
    args: [],
  },
};

export async function launch(name) {
  const b = kBrowsers[name];
  return puppeteer.launch({
    browser: b.browser,
    product: b.browser, // the same choice for puppeteer-core before 23
    executablePath: b.executablePath,
    protocol: b.protocol,
    headless: true,
    args: [...b.args, "--window-size=1280,800"],
  });
}

// A page of the given viewport with the core started and the first drawing played.
export async function openPage(browser, url, width = 1024, height = 768, scale = 1) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.weftora !== undefined, { timeout: 20000 });
  page.errors = errors;
  return page;
}

export function run(command, args) {
  return new Promise((resolve, reject) => {
    const p = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
    let out = "", err = "";
    p.stdout.on("data", (d) => (out += d));
    p.stderr.on("data", (d) => (err += d));
    p.on("close", (code) => (code === 0 ? resolve(out) : reject(new Error(`${command} ${args.join(" ")}: ${code} ${err}`))));
  });
}

// For the tests of one browser's describe: the server and the browser, started before its first
// test and closed after its last (as `session.server` and `session.browser`).
export function browserSession(name) {
  const session = {};
  before(async () => {
    session.server = await serve();
    session.browser = await launch(name);
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

// The pixels of the rug's bounds on the page's canvas against the same pixels of a PNG (base64):
// the count that differ and the first of them.
export function rugDifferences(page, png) {
  return page.evaluate(async (png) => {
    const b = window.weftora.win.rugBounds();
    const img = new Image();
    img.src = "data:image/png;base64," + png;
    await img.decode();
    const c = Object.assign(document.createElement("canvas"), { width: img.width, height: img.height });
    const x = c.getContext("2d");
    x.drawImage(img, 0, 0);
    const left = Math.floor(b.left), top = Math.floor(b.top);
    const w = Math.ceil(b.left + b.width) - left, h = Math.ceil(b.top + b.height) - top;
    const want = x.getImageData(left, top, w, h).data;
    const have = document.getElementById("canvas").getContext("2d").getImageData(left, top, w, h).data;
    let count = 0, first = null;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
        if (!first) first = { x: left + ((i / 4) % w), y: top + Math.floor(i / 4 / w), want: [...want.slice(i, i + 3)], have: [...have.slice(i, i + 3)] };
        ++count;
      }
    }
    return { count, first, pixels: w * h };
  }, png);
}
