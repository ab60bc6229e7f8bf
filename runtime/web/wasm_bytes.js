// The page's WebAssembly, decoded from the base64 text inside the script by
// the browser itself where it can (emscripten's own decoder copies it byte
// by byte, about 6 ms in a fresh renderer, or fetches a data: URL). Given
// after emscripten's script, these declarations are the ones its loader
// calls.
function intArrayFromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var decoded = atob(text);
  var bytes = new Uint8Array(decoded.length);
  for (var i = 0; i < decoded.length; ++i) bytes[i] = decoded.charCodeAt(i);
  return bytes;
}

function getBinaryPromise() {
  return Promise.resolve().then(function() { return getBinary(wasmBinaryFile); });
}
