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

export function ascent(font) {
  return fontMetrics(font).ascent;
}

const scratch = document.createElement("canvas");
const scratchContext = scratch.getContext("2d", { willReadFrequently: true });

// The operations' lengths in numbers, by kind.
const kLength = { [Op.Clear]: 4, [Op.Rect]: 6, [Op.Line]: 7, [Op.StrokeBox]: 7, [Op.Text]: 6, [Op.Image]: 6 };

// What a canvas last played, by canvas: each operation's numbers, text and font, and the device
// pixels it may have touched, so that the next play draws again only where something differs.
const played = new WeakMap();

// The next play of `canvas` draws everything afresh.
export function forgetPlayed(canvas) {
  played.delete(canvas);
}

// Where each operation's numbers start.
function startsOf(ops) {
  const starts = [];
  for (let i = 0; i < ops.length; ) {
    const n = kLength[ops[i]];
    if (!n) throw new Error("unknown drawing operation " + ops[i]);
    starts.push(i);
    i += n;
  }
  return starts;
}

// The device pixels the operation at `i` may touch, as whole pixels held within the canvas.
function boundsOf(d, i) {
  const { ops, ratio, w, h } = d;
  let x0 = 0, y0 = 0, x1 = w, y1 = h;
  switch (ops[i]) {
    case Op.Rect:
    case Op.Image:
      x0 = ops[i + (ops[i] === Op.Rect ? 1 : 2)], y0 = ops[i + (ops[i] === Op.Rect ? 2 : 3)];
      x1 = x0 + ops[i + (ops[i] === Op.Rect ? 3 : 4)], y1 = y0 + ops[i + (ops[i] === Op.Rect ? 4 : 5)];
      break;
    case Op.Line:
    case Op.StrokeBox: {
      // The pen's half width, the pixel its ends are rounded into and one more for smoothing.
      const pad = Math.ceil(ops[i + 6] * Math.max(ratio, 1)) + 2;
      x0 = Math.min(ops[i + 1], ops[i + 3]) * ratio - pad, x1 = Math.max(ops[i + 1], ops[i + 3]) * ratio + pad;
      y0 = Math.min(ops[i + 2], ops[i + 4]) * ratio - pad, y1 = Math.max(ops[i + 2], ops[i + 4]) * ratio + pad;
      break;
    }
    case Op.Text: {
      const font = d.fonts[ops[i + 5]], text = d.texts[ops[i + 4]];
      const m = fontMetrics(font);
      // Glyphs may stand out of their advance (italics, accents): half a line's height on
      // every side is more than any does.
      const pad = m.height * 0.5;
      x0 = (ops[i + 1] - pad) * ratio, x1 = (ops[i + 1] + measureText(font, text) + pad) * ratio;
      y0 = (ops[i + 2] - pad) * ratio, y1 = (ops[i + 2] + m.height + pad) * ratio;
      break;
    }
  }
  return { x0: Math.max(Math.floor(x0), 0), y0: Math.max(Math.floor(y0), 0),
    x1: Math.min(Math.ceil(x1), w), y1: Math.min(Math.ceil(y1), h) };
}

// Whether operation k draws the same in both drawings: the same numbers, text and font. A
// picture of runs is never taken for the same (its pixels are not compared).
function same(a, b, k) {
  const i = b.starts[k], kind = b.ops[i];
  if (a.starts[k] !== i || a.ops[i] !== kind || kind === Op.Image) return false;
  const n = kLength[kind];
  for (let j = 1; j < n; ++j)
    if (a.ops[i + j] !== b.ops[i + j] && !(kind === Op.Text && j >= 4)) return false;
  return kind !== Op.Text ||
    (a.texts[a.ops[i + 4]] === b.texts[b.ops[i + 4]] && a.fonts[a.ops[i + 5]] === b.fonts[b.ops[i + 5]]);
}

// The bounds of operation k, worked out when first asked for: a drawing played whole may never
// need them.
function boundsAt(d, k) {
  return d.bounds[k] || (d.bounds[k] = boundsOf(d, d.starts[k]));
}

const overlaps = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

// The device pixels where the new drawing may differ from the last one: the places of every
// operation that is not the same, before and after. Fills in the new drawing's bounds (kept
// from the last for what is the same). Null when all must be drawn: nothing kept, another size,
// another number of operations, a first operation that is not the same clear, or so many places
// that the whole drawing is as quick to play as their search.
function damageOf(last, d) {
  const n = d.starts.length;
  if (!last || last.w !== d.w || last.h !== d.h || last.starts.length !== n || !n ||
      d.ops[0] !== Op.Clear || !same(last, d, 0))
    return null;
  const damage = [];
  const add = (r) => {
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
    if (!damage.some((e) => e.x0 <= r.x0 && e.y0 <= r.y0 && e.x1 >= r.x1 && e.y1 >= r.y1)) damage.push(r);
  };
  for (let k = 1; k < n; ++k) {
    if (same(last, d, k)) {
      d.bounds[k] = last.bounds[k];
      continue;
    }
    add(boundsAt(last, k));
    add(boundsAt(d, k));
    if (damage.length > 48) return null;
  }
  return damage;
}

// Plays what `surface` holds on `canvas` (sized here to the surface's device pixels) and lets the
// core drop it. `ratio` is device pixels to the surface's unit. A drawing that begins with a
// clear, as every redraw does, is drawn again only where it differs from the last one played on
// the canvas: there the canvas is cleared and every operation that reaches it played again in
// order, so its pixels are those of the whole drawing played afresh.
export function play(core, surface, canvas, ratio) {
  playOn(core, surface, canvas, ratio, 1, true);
}

// Plays what `surface` holds `scale` times larger than its device pixels, as a picture drawn
// as vectors shows at a larger scale: its boxes and runs pixel by pixel, its lines and texts
// drawn at the scale. Nothing of it is kept for a next play.
export function playScaled(core, surface, canvas, ratio, scale) {
  playOn(core, surface, canvas, ratio, scale, false);
}

function playOn(core, surface, canvas, ratio, scale, keep) {
  const w = surface.deviceWidth() * scale, h = surface.deviceHeight() * scale;
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
    played.delete(canvas);
  }
  // Drawn on the CPU: the rug comes as pixels and boxes as whole pixels, and a canvas in
  // memory takes them with no upload and reads back at once.
  const ctx = canvas.getContext("2d", { willReadFrequently: true });
  // Texts and fonts are fetched from the core, which may move its memory: copy the list first.
  const ops = Float64Array.from(surface.ops());
  // Nothing new drawn: the canvas stays as it is, and what it last played stays kept.
  if (!ops.length) return surface.played();
  const d = { w, h, ratio: ratio * scale, scale, ops, texts: surface.texts().split("\u0000"), fonts: [], starts: startsOf(ops), bounds: [] };
  for (const i of d.starts)
    if (ops[i] === Op.Text && d.fonts[ops[i + 5]] === undefined) d.fonts[ops[i + 5]] = surface.font(ops[i + 5]);
  const damage = keep ? damageOf(played.get(canvas), d) : null;
  const player = new Player(core, ctx, d);
  if (damage === null) {
    for (const i of d.starts) player.draw(i);
  } else if (damage.length) {
    ctx.save();
    ctx.beginPath();
    for (const r of damage) ctx.rect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    ctx.clip();
    player.draw(0);
    for (let k = 1; k < d.starts.length; ++k)
      if (damage.some((r) => overlaps(r, boundsAt(d, k)))) player.draw(d.starts[k]);
    ctx.restore();
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  // Only a drawing from a clear is kept: one drawn over the canvas as it was is not all of it.
  if (keep && d.starts.length && ops[0] === Op.Clear) played.set(canvas, d);
  else played.delete(canvas);
  surface.played();
}

// Draws one operation at a time on a context, setting a font, a colour or the transform only
// when it changes (each setting parses its text).
class Player {
  constructor(core, ctx, d) {
    Object.assign(this, { core, ctx, ops: d.ops, texts: d.texts, fonts: d.fonts, ratio: d.ratio, w: d.w, h: d.h, scale: d.scale });
    this.fill = -1;
    this.font = -1;
    this.scaled = null;
    this.ascent = 0;
    ctx.textBaseline = "alphabetic";
  }

  device() {
    if (this.scaled !== false) this.ctx.setTransform(1, 0, 0, 1, 0, 0), (this.scaled = false);
  }

  logical() {
    if (this.scaled !== true) this.ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0), (this.scaled = true);
  }

  fillWith(colour) {
    if (colour !== this.fill) (this.ctx.fillStyle = css(colour)), (this.fill = colour);
  }

  draw(i) {
    const { ctx, ops, ratio } = this;
    switch (ops[i]) {
      case Op.Clear:
        this.device();
        this.fillWith((ops[i + 1] << 16) | (ops[i + 2] << 8) | ops[i + 3]);
        ctx.fillRect(0, 0, this.w, this.h);
        break;
      case Op.Rect:
        this.device();
        this.fillWith(ops[i + 5]);
        ctx.fillRect(ops[i + 1] * this.scale, ops[i + 2] * this.scale, ops[i + 3] * this.scale, ops[i + 4] * this.scale);
        break;
      case Op.Line:
      case Op.StrokeBox: {
        const width = ops[i + 6] * Math.max(ratio, 1);
        // A line of odd device width lies on the pixel centres, so it is crisp.
        const off = Math.round(width) % 2 === 1 ? 0.5 : 0;
        this.device();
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
        break;
      }
      case Op.Text: {
        if (ops[i + 5] !== this.font) {
          this.font = ops[i + 5];
          ctx.font = this.fonts[this.font];
          this.ascent = fontMetrics(this.fonts[this.font]).ascent;
        }
        this.logical();
        this.fillWith(ops[i + 3]);
        ctx.fillText(this.texts[ops[i + 4]], ops[i + 1], ops[i + 2] + this.ascent);
        break;
      }
      case Op.Image: {
        const ptr = ops[i + 1], x = ops[i + 2], y = ops[i + 3], iw = ops[i + 4], ih = ops[i + 5];
        const bytes = new Uint8ClampedArray(this.core.HEAPU8.buffer, ptr, iw * ih * 4);
        if (scratch.width < iw) scratch.width = iw;
        if (scratch.height < ih) scratch.height = ih;
        scratchContext.clearRect(0, 0, iw, ih);
        scratchContext.putImageData(new ImageData(bytes, iw, ih), 0, 0);
        this.device();
        // Pixels no run wrote are transparent and leave what lies below; larger, each pixel is
        // a square of pixels.
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(scratch, 0, 0, iw, ih, x * this.scale, y * this.scale, iw * this.scale, ih * this.scale);
        break;
      }
    }
  }
}
