// Export picture in the page, as the desktop's: the window's drawing as PNG at its own pixels or
// at twice them (the boxes and the rug's runs pixel by pixel, lines and text drawn at twice the
// size, as the desktop draws its SVG larger), and as SVG by the core's own SVG writer.
import { playScaled } from "./surface.js";

// The picture's size: the canvas as far as the window reaches, as the desktop's picture is.
function pictureSize(page) {
  const canvas = page.win.canvas();
  return [Math.min(page.screen.width, canvas.deviceWidth() / page.ratio),
    Math.min(page.screen.height, canvas.deviceHeight() / page.ratio)];
}

// The drawing area as the window shows it, at `scale` picture pixels to the pixel: a canvas.
export function pictureCanvas(page, scale) {
  const s = page.win.viewSurface();
  const whole = document.createElement("canvas");
  try {
    playScaled(page.core, s, whole, 1, scale);
  } finally {
    s.delete();
  }
  const [w, h] = pictureSize(page).map((x) => x * scale);
  const out = document.createElement("canvas");
  out.width = w;
  out.height = h;
  out.getContext("2d").drawImage(whole, 0, 0, w, h, 0, 0, w, h);
  return out;
}

// The PNG file's bytes of the picture at `scale` (1 or 2).
export function pngBlob(page, scale) {
  const canvas = pictureCanvas(page, scale);
  return new Promise((resolve, reject) =>
    canvas.toBlob((b) => (b ? resolve(b) : reject(new Error("the picture could not be made"))), "image/png"));
}

// The SVG file's text of the view, written by the core as the desktop writes it.
export function svgText(page) {
  const [w, h] = pictureSize(page);
  return page.win.viewSvg(w, h);
}

export function svgBlob(page) {
  return new Blob([svgText(page)], { type: "image/svg+xml" });
}
