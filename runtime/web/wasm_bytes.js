// The page's WebAssembly, decoded from the base64 text inside the script by
// the browser itself where it can (emscripten's own decoder copies it byte
// by byte, or fetches a data: URL), then inflated: prerender.js writes it
// deflated into the page. Given after emscripten's script, these
// declarations are the ones its loader calls.
/* exported intArrayFromBase64, getBinaryPromise */
function intArrayFromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var decoded = atob(text);
  var bytes = new Uint8Array(decoded.length);
  for (var i = 0; i < decoded.length; ++i) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}

function getBinaryPromise() {
  return Promise.resolve().then(function () {
    return wasmInflated(getBinary(wasmBinaryFile));
  });
}

// WebAssembly as linked starts with a zero byte, as no deflated data here
// does. The browser's inflater where it has one, else wasmInflate. The bytes
// go in as one chunk of a stream of our own, not through a Blob's stream,
// which reads them back through the browser's blob store.
function wasmInflated(bytes) {
  if (bytes[0] === 0) return bytes;
  try {
    var input = new ReadableStream({
      start: function (queue) {
        queue.enqueue(bytes);
        queue.close();
      },
    });
    var stream = input.pipeThrough(new DecompressionStream('deflate-raw'));
    return new Response(stream).arrayBuffer().catch(function () {
      return wasmInflate(bytes);
    });
  } catch (e) {
    return wasmInflate(bytes);
  }
}

// Raw deflate (RFC 1951) inflated, for browsers without DecompressionStream
// or without its deflate-raw.
function wasmInflate(data) {
  var out = [];
  wasmData = data;
  wasmBit = 0;
  for (var last = 0; !last;) {
    last = wasmBits(1);
    var type = wasmBits(2);
    if (type === 0) wasmStored(out);
    else wasmCompressed(type === 1 ? wasmFixedCodes() : wasmDynamicCodes(), out);
  }
  return new Uint8Array(out);
}

// The data being inflated and the place of its next bit.
var wasmData, wasmBit;

// The next n bits, the first the lowest.
function wasmBits(n) {
  for (var value = 0, k = 0; k < n; ++k, ++wasmBit)
    value |= ((wasmData[wasmBit >> 3] >> (wasmBit & 7)) & 1) << k;
  return value;
}

// A block stored as it is, from the next whole byte on.
function wasmStored(out) {
  var at = (wasmBit + 7) >> 3,
    size = wasmData[at] | (wasmData[at + 1] << 8);
  for (var i = 0; i < size; ++i) out.push(wasmData[at + 4 + i]);
  wasmBit = (at + 4 + size) * 8;
}

// A canonical code from its lengths: how many codes of each length, and the
// symbols in code order.
function wasmCode(lengths) {
  var counts = new Uint16Array(16),
    next = new Uint16Array(16),
    symbols = [];
  lengths.forEach(function (length) {
    counts[length]++;
  });
  counts[0] = 0;
  for (var n = 1; n < 16; ++n) next[n] = next[n - 1] + counts[n - 1];
  lengths.forEach(function (length, symbol) {
    if (length) symbols[next[length]++] = symbol;
  });
  return {counts: counts, symbols: symbols};
}

function wasmSymbol(table) {
  for (var value = 0, first = 0, index = 0, length = 1; length < 16; ++length) {
    value |= wasmBits(1);
    var count = table.counts[length];
    if (value - first < count) return table.symbols[index + value - first];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  throw new Error('bad deflate code');
}

// A block's two codes, of literals and lengths and of distances, from the
// lengths of both.
function wasmCodes(lengths, literals) {
  return [wasmCode(lengths.slice(0, literals)), wasmCode(lengths.slice(literals))];
}

function wasmFixedCodes() {
  var lengths = [],
    i;
  for (i = 0; i < 288; ++i) lengths.push(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
  for (i = 0; i < 30; ++i) lengths.push(5);
  return wasmCodes(lengths, 288);
}

// The codes a block gives before its data, their lengths coded by a code of
// their own.
function wasmDynamicCodes() {
  var literals = wasmBits(5) + 257,
    distances = wasmBits(5) + 1,
    lengthCodes = wasmBits(4) + 4;
  var codeLengths = [],
    lengths = [];
  var order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  for (var i = 0; i < 19; ++i) codeLengths[order[i]] = i < lengthCodes ? wasmBits(3) : 0;
  var lengthCode = wasmCode(codeLengths);
  while (lengths.length < literals + distances) {
    var s = wasmSymbol(lengthCode);
    if (s < 16) {
      lengths.push(s);
    } else {
      var repeat = s === 16 ? 3 + wasmBits(2) : s === 17 ? 3 + wasmBits(3) : 11 + wasmBits(7);
      var value = s === 16 ? lengths[lengths.length - 1] : 0;
      while (repeat--) lengths.push(value);
    }
  }
  return wasmCodes(lengths, literals);
}

// A length or a distance: its code's base and the number of extra bits
// after the code, for codes 0 to 28 of lengths (from 3) and 0 to 29 of
// distances (from 1).
function wasmLength(code) {
  var extra = code < 8 || code === 28 ? 0 : (code - 4) >> 2,
    base = 3;
  for (var i = 0; i < code; ++i) base += 1 << (i < 8 ? 0 : (i - 4) >> 2);
  return (code === 28 ? 258 : base) + wasmBits(extra);
}

function wasmDistance(code) {
  var base = 1;
  for (var i = 0; i < code; ++i) base += 1 << (i < 4 ? 0 : (i - 2) >> 1);
  return base + wasmBits(code < 4 ? 0 : (code - 2) >> 1);
}

// A block's literals and its copies of what came before, up to its end.
function wasmCompressed(codes, out) {
  for (var s = wasmSymbol(codes[0]); s !== 256; s = wasmSymbol(codes[0])) {
    if (s < 256) {
      out.push(s);
      continue;
    }
    var length = wasmLength(s - 257),
      back = wasmDistance(wasmSymbol(codes[1]));
    for (var i = 0; i < length; ++i) out.push(out[out.length - back]);
  }
}
