// Plays the operations a core surface kept (web/src/browser_surface.h) on a canvas: one pass per
// redraw. Boxes come as whole device pixels, the rug's runs as one RGBA buffer, lines and text in
// logical pixels scaled to the device.
const Op = { Clear: 1, Rect: 2, Line: 3, StrokeBox: 4, Text: 5, Image: 6 };

const measureContext = document.createElement("canvas").getContext("2d");
const widths = new Map();
const metrics = new Map();

const colours = new Map();
function css(colour) {
  let c = colours.get(colour);
  if (!c) colours.set(colour, (c = "#" + (colour | 0).toString(16).padStart(6, "0")));
  return c;
}

function fontMetrics(font) {
  let m = metrics.get(font);
  if (!m) {
    measureContext.font = font;
    const t = measureContext.measureText("Mg");
    const size = parseFloat(font.replace(/^(italic |bold )*/, ""));
    const ascent = t.fontBoundingBoxAscent ?? size * 0.9;
    const descent = t.fontBoundingBoxDescent ?? size * 0.25;
    m = { ascent, height: ascent + descent };
    metrics.set(font, m);
  }
  return m;
}

export function measureText(font, text) {
  const key = font + "\u0000" + text;
  let w = widths.get(key);
  if (w === undefined) {
    measureContext.font = font;
    w = measureContext.measureText(text).width;
    if (widths.size > 20000) widths.clear();
    widths.set(key, w);
  }
  return w;
}

export function lineHeight(font) {
  return fontMetrics(font).height;
}

const scratch = document.createElement("canvas");
const scratchContext = scratch.getContext("2d", { willReadFrequently: true });

// Plays what `surface` holds on `canvas` (sized here to the surface's device pixels) and lets the
// core drop it. `ratio` is device pixels to the surface's unit.
export function play(core, surface, canvas, ratio) {
  const w = surface.deviceWidth(), h = surface.deviceHeight();
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  // Drawn on the CPU: the rug comes as pixels and boxes as whole pixels, and a canvas in
  // memory takes them with no upload and reads back at once.
  const ctx = canvas.getContext("2d", { willReadFrequently: true });
  // Texts and fonts are fetched from the core, which may move its memory: copy the list first.
  const ops = Float64Array.from(surface.ops());
  let texts = null;
  // Setting a font or a colour parses its text: set each only when it changes, and the
  // transform only between device pixels and logical ones.
  let fill = -1, font = -1, scaled = null, fontName = "", ascent = 0;
  const device = () => {
    if (scaled !== false) ctx.setTransform(1, 0, 0, 1, 0, 0), (scaled = false);
  };
  const logical = () => {
    if (scaled !== true) ctx.setTransform(ratio, 0, 0, ratio, 0, 0), (scaled = true);
  };
  const fillWith = (colour) => {
    if (colour !== fill) (ctx.fillStyle = css(colour)), (fill = colour);
  };
  ctx.textBaseline = "alphabetic";
  for (let i = 0; i < ops.length; ) {
    switch (ops[i]) {
      case Op.Clear:
        device();
        fillWith((ops[i + 1] << 16) | (ops[i + 2] << 8) | ops[i + 3]);
        ctx.fillRect(0, 0, w, h);
        i += 4;
        break;
      case Op.Rect:
        device();
        fillWith(ops[i + 5]);
        ctx.fillRect(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4]);
        i += 6;
        break;
      case Op.Line:
      case Op.StrokeBox: {
        const width = ops[i + 6] * Math.max(ratio, 1);
        // A line of odd device width lies on the pixel centres, so it is crisp.
        const off = Math.round(width) % 2 === 1 ? 0.5 : 0;
        device();
        ctx.strokeStyle = css(ops[i + 5]);
        ctx.lineWidth = width;
        const x1 = Math.floor(ops[i + 1] * ratio) + off, y1 = Math.floor(ops[i + 2] * ratio) + off;
        const x2 = Math.floor(ops[i + 3] * ratio) + off, y2 = Math.floor(ops[i + 4] * ratio) + off;
        ctx.beginPath();
        if (ops[i] === Op.Line) {
          ctx.moveTo(x1, y1);
          ctx.lineTo(x2, y2);
        } else {
          ctx.rect(Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1), Math.abs(y2 - y1));
        }
        ctx.stroke();
        i += 7;
        break;
      }
      case Op.Text: {
        if (ops[i + 5] !== font) {
          font = ops[i + 5];
          ctx.font = fontName = surface.font(font);
          ascent = fontMetrics(fontName).ascent;
        }
        logical();
        fillWith(ops[i + 3]);
        texts = texts || surface.texts().split("\u0000");
        ctx.fillText(texts[ops[i + 4]], ops[i + 1], ops[i + 2] + ascent);
        i += 6;
        break;
      }
      case Op.Image: {
        const ptr = ops[i + 1], x = ops[i + 2], y = ops[i + 3], iw = ops[i + 4], ih = ops[i + 5];
        const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, ptr, iw * ih * 4);
        if (scratch.width < iw) scratch.width = iw;
        if (scratch.height < ih) scratch.height = ih;
        scratchContext.clearRect(0, 0, iw, ih);
        scratchContext.putImageData(new ImageData(bytes, iw, ih), 0, 0);
        device();
        // Pixels no run wrote are transparent and leave what lies below.
        ctx.drawImage(scratch, 0, 0, iw, ih, x, y, iw, ih);
        i += 6;
        break;
      }
      default:
        throw new Error("unknown drawing operation " + ops[i]);
    }
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  surface.played();
}

function escape(text) {
  return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

// The operations of `surface` as an SVG drawing of its device pixels: boxes as rectangles, lines
// and text as vectors in the surface's units (`ratio` device pixels each), the rug's runs as one
// embedded picture of their pixels. Exported pictures and the printed page are drawn so.
export function svgOf(core, surface, ratio) {
  const ops = Float64Array.from(surface.ops());
  const texts = surface.texts().split("\u0000");
  const w = surface.deviceWidth(), h = surface.deviceHeight();
  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">`];
  const units = (svg) => out.push(`<g transform="scale(${ratio})">${svg}</g>`);
  for (let i = 0; i < ops.length; ) {
    switch (ops[i]) {
      case Op.Clear:
        out.push(`<rect width="${w}" height="${h}" fill="rgb(${ops[i + 1]},${ops[i + 2]},${ops[i + 3]})"/>`);
        i += 4;
        break;
      case Op.Rect:
        out.push(`<rect x="${ops[i + 1]}" y="${ops[i + 2]}" width="${ops[i + 3]}" height="${ops[i + 4]}" fill="${css(ops[i + 5])}"/>`);
        i += 6;
        break;
      case Op.Line: {
        const width = ops[i + 6] * Math.max(ratio, 1);
        out.push(`<line x1="${ops[i + 1] * ratio}" y1="${ops[i + 2] * ratio}" x2="${ops[i + 3] * ratio}" y2="${ops[i + 4] * ratio}" stroke="${css(ops[i + 5])}" stroke-width="${width}"/>`);
        i += 7;
        break;
      }
      case Op.StrokeBox: {
        const x = Math.min(ops[i + 1], ops[i + 3]) * ratio, y = Math.min(ops[i + 2], ops[i + 4]) * ratio;
        const width = ops[i + 6] * Math.max(ratio, 1);
        out.push(`<rect x="${x}" y="${y}" width="${Math.abs(ops[i + 3] - ops[i + 1]) * ratio}" height="${Math.abs(ops[i + 4] - ops[i + 2]) * ratio}" fill="none" stroke="${css(ops[i + 5])}" stroke-width="${width}"/>`);
        i += 7;
        break;
      }
      case Op.Text: {
        const font = surface.font(ops[i + 5]);
        const y = ops[i + 2] + fontMetrics(font).ascent;
        units(`<text x="${ops[i + 1]}" y="${y}" style='font: ${escape(font)}; white-space: pre' fill="${css(ops[i + 3])}">${escape(texts[ops[i + 4]])}</text>`);
        i += 6;
        break;
      }
      case Op.Image: {
        const iw = ops[i + 4], ih = ops[i + 5];
        const c = document.createElement("canvas");
        c.width = iw;
        c.height = ih;
        const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, ops[i + 1], iw * ih * 4);
        c.getContext("2d").putImageData(new ImageData(bytes, iw, ih), 0, 0);
        out.push(`<image x="${ops[i + 2]}" y="${ops[i + 3]}" width="${iw}" height="${ih}" style="image-rendering: pixelated" href="${c.toDataURL("image/png")}"/>`);
        i += 6;
        break;
      }
      default:
        throw new Error("unknown drawing operation " + ops[i]);
    }
  }
  out.push("</svg>");
  return out.join("\n");
}
