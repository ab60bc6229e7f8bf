// The page's WebAssembly, decoded from the base64 text inside the script by
// the browser itself where it can (emscripten's own decoder copies it byte
// by byte, about 6 ms in a fresh renderer, or fetches a data: URL), then
// inflated: prerender.js writes it deflated into the page, about 45 KB
// less. Given after emscripten's script, these declarations are the ones
// its loader calls.
function intArrayFromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var decoded = atob(text);
  var bytes = new Uint8Array(decoded.length);
  for (var i = 0; i < decoded.length; ++i) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}

function getBinaryPromise() {
  return Promise.resolve().then(function() { return wasmInflated(getBinary(wasmBinaryFile)); });
}

// WebAssembly as linked starts with a zero byte, as no deflated data here
// does. The browser's inflater where it has one, else wasmInflate. The bytes
// go in as one chunk of a stream of our own: a Blob's stream reads them
// back through the browser's blob store, about 3 ms more at 4x slowdown.
function wasmInflated(bytes) {
  if (bytes[0] === 0) return bytes;
  try {
    var input = new ReadableStream({start: function(queue) { queue.enqueue(bytes); queue.close(); }});
    var stream = input.pipeThrough(new DecompressionStream('deflate-raw'));
    return new Response(stream).arrayBuffer().catch(function() { return wasmInflate(bytes); });
  } catch (e) {
    return wasmInflate(bytes);
  }
}

// Raw deflate (RFC 1951) inflated, for browsers without DecompressionStream
// or without its deflate-raw.
function wasmInflate(data) {
  var out = [], bit = 0, i;
  var bits = function(n) {
    for (var value = 0, k = 0; k < n; ++k, ++bit) value |= (data[bit >> 3] >> (bit & 7) & 1) << k;
    return value;
  };
  // A canonical code from its lengths: how many codes of each length, and
  // the symbols in code order.
  var code = function(lengths) {
    var counts = new Uint16Array(16), next = new Uint16Array(16), symbols = [];
    lengths.forEach(function(length) { counts[length]++; });
    counts[0] = 0;
    for (var n = 1; n < 16; ++n) next[n] = next[n - 1] + counts[n - 1];
    lengths.forEach(function(length, symbol) { if (length) symbols[next[length]++] = symbol; });
    return {counts: counts, symbols: symbols};
  };
  var symbol = function(table) {
    for (var value = 0, first = 0, index = 0, length = 1; length < 16; ++length) {
      value |= bits(1);
      var count = table.counts[length];
      if (value - first < count) return table.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    throw new Error('bad deflate code');
  };
  // Lengths and distances: a base and its number of extra bits.
  var lengthExtra = [], lengthBase = [], distanceExtra = [], distanceBase = [], base;
  for (i = 0, base = 3; i < 29; ++i) {
    lengthExtra[i] = i < 8 || i === 28 ? 0 : (i - 4) >> 2;
    lengthBase[i] = i === 28 ? 258 : base;
    base += 1 << lengthExtra[i];
  }
  for (i = 0, base = 1; i < 30; ++i) {
    distanceExtra[i] = i < 4 ? 0 : (i - 2) >> 1;
    distanceBase[i] = base;
    base += 1 << distanceExtra[i];
  }
  for (var last = 0; !last;) {
    last = bits(1);
    var type = bits(2);
    if (type === 0) {
      var at = (bit + 7) >> 3, size = data[at] | data[at + 1] << 8;
      for (i = 0; i < size; ++i) out.push(data[at + 4 + i]);
      bit = (at + 4 + size) * 8;
      continue;
    }
    var lengths = [];
    if (type === 1) {
      for (i = 0; i < 288; ++i) lengths.push(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
      for (i = 0; i < 30; ++i) lengths.push(5);
      var literals = 288;
    } else {
      literals = bits(5) + 257;
      var distances = bits(5) + 1, lengthCodes = bits(4) + 4, codeLengths = [];
      var order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
      for (i = 0; i < 19; ++i) codeLengths[order[i]] = i < lengthCodes ? bits(3) : 0;
      var lengthCode = code(codeLengths);
      while (lengths.length < literals + distances) {
        var s = symbol(lengthCode);
        if (s < 16) {
          lengths.push(s);
        } else {
          var repeat = s === 16 ? 3 + bits(2) : s === 17 ? 3 + bits(3) : 11 + bits(7);
          var value = s === 16 ? lengths[lengths.length - 1] : 0;
          while (repeat--) lengths.push(value);
        }
      }
    }
    var literal = code(lengths.slice(0, literals)), distance = code(lengths.slice(literals));
    for (s = symbol(literal); s !== 256; s = symbol(literal)) {
      if (s < 256) {
        out.push(s);
        continue;
      }
      s -= 257;
      var length = lengthBase[s] + bits(lengthExtra[s]);
      var d = symbol(distance);
      var back = distanceBase[d] + bits(distanceExtra[d]);
      for (i = 0; i < length; ++i) out.push(out[out.length - back]);
    }
  }
  return new Uint8Array(out);
}
