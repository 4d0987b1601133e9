'use strict';
// Reads the pixels of a PNG (8-bit greyscale, RGB or RGBA, not interlaced: what Chromium's
// screenshots are) with node's own zlib, to tell a drawn frame from a blank one.

const zlib = require('zlib');

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kChannels = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// { width, height, channels, pixels }: the rows one after another, filters undone.
function decodePng(png) {
  if (!png.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG');
  let header = null;
  const compressed = [];
  for (let at = 8; at + 8 <= png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: data.readUInt32BE(0), height: data.readUInt32BE(4), depth: data[8],
                 colourType: data[9], interlace: data[12] };
    } else if (type === 'IDAT') {
      compressed.push(data);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const channels = header && kChannels[header.colourType];
  if (!channels || header.depth !== 8 || header.interlace !== 0) {
    throw new Error(`a PNG this reader does not read: ${JSON.stringify(header)}`);
  }
  const filtered = zlib.inflateSync(Buffer.concat(compressed));
  const stride = header.width * channels;
  if (filtered.length < (stride + 1) * header.height) throw new Error('a truncated PNG');
  const pixels = Buffer.alloc(stride * header.height);
  for (let y = 0; y < header.height; ++y) {
    const filter = filtered[y * (stride + 1)];
    const row = filtered.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
      if (predictors[filter] === undefined) throw new Error(`unknown PNG filter ${filter}`);
      pixels[y * stride + x] = (row[x] + predictors[filter]) & 0xff;
    }
  }
  return { width: header.width, height: header.height, channels, pixels };
}

// How many different colours the picture holds.
function distinctColours(png) {
  const { channels, pixels } = decodePng(png);
  const colours = new Set();
  for (let at = 0; at < pixels.length; at += channels) {
    let colour = 0;
    for (let c = 0; c < channels; ++c) colour = colour * 256 + pixels[at + c];
    colours.add(colour);
  }
  return colours.size;
}

module.exports = { decodePng, distinctColours };
