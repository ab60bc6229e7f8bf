// A small stand-in for the browser's document, enough for web_dom.js and
// web_layout.js to build the form under Node at build time, and to write
// the elements they made as HTML. Only what those scripts use is here:
// elements with attributes in the order they were set, text, inline style,
// the properties that reflect attributes, and simple selectors.

'use strict';

// Properties that stand for an attribute: name, and how a value is written.
const REFLECTED = {
  id: ['id', String],
  className: ['class', String],
  type: ['type', String],
  autocomplete: ['autocomplete', String],
  title: ['title', String],
  htmlFor: ['for', String],
  // As in a browser: the controls the keyboard reaches have 0 unless set.
  tabIndex: [
    'tabindex',
    String,
    e =>
      e.hasAttribute('tabindex')
        ? Number(e.getAttribute('tabindex'))
        : FOCUSABLE.has(e.localName)
          ? 0
          : -1,
  ],
  spellcheck: ['spellcheck', String],
  hidden: ['hidden', v => (v ? '' : null), e => e.hasAttribute('hidden')],
};
// Elements that take the focus by their kind.
const FOCUSABLE = new Set(['input', 'button', 'select', 'textarea']);
// Elements written without an end tag.
const VOID = new Set(['input', 'br', 'img', 'meta', 'link']);

function kebab(name) {
  return name.replace(/[A-Z]/g, c => '-' + c.toLowerCase());
}

function escapeText(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function escapeAttribute(text) {
  return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
}

// Inline style: declarations in the order set, written as a browser writes
// them, so that the element's style attribute reads as it will.
function makeStyle(element) {
  const declarations = new Map();
  const write = () => {
    const text = Array.from(declarations, ([name, value]) => name + ': ' + value + ';').join(' ');
    element.setAttribute('style', text);
  };
  const style = {
    setProperty(name, value) {
      declarations.set(name, String(value));
      write();
    },
    getPropertyValue(name) {
      return declarations.get(name) || '';
    },
  };
  return new Proxy(style, {
    get(target, name) {
      if (name in target) return target[name];
      return declarations.get(kebab(String(name))) || '';
    },
    set(target, name, value) {
      declarations.set(kebab(String(name)), String(value));
      write();
      return true;
    },
  });
}

// One simple selector: a tag, .class or [name=value], or several joined.
function matches(element, selector) {
  return selector.split(',').some(one => {
    const part = one.trim();
    let m;
    if ((m = /^\.([\w-]+)$/.exec(part))) return element.classList.contains(m[1]);
    if ((m = /^\[([\w-]+)=([\w-]+)\]$/.exec(part))) return element.getAttribute(m[1]) === m[2];
    return element.localName === part;
  });
}

class Element {
  constructor(document, localName) {
    this.ownerDocument = document;
    this.localName = localName;
    this.attributes = new Map();
    this.children = [];
    this.parentNode = null;
    this.text = '';
    this.value = '';
    this.style = makeStyle(this);
    this.dataset = new Proxy(
      {},
      {
        set: (target, name, value) => {
          this.setAttribute('data-' + kebab(String(name)), String(value));
          return true;
        },
      }
    );
    const classes = () => (this.getAttribute('class') || '').split(' ').filter(Boolean);
    this.classList = {
      add: name => {
        if (!classes().includes(name)) this.className = classes().concat(name).join(' ');
      },
      contains: name => classes().includes(name),
    };
  }
  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  get textContent() {
    return this.text + this.children.map(c => c.textContent).join('');
  }
  set textContent(text) {
    this.children.forEach(c => (c.parentNode = null));
    this.children = [];
    this.text = String(text);
  }
  get firstChild() {
    return this.children[0] || null;
  }
  get nextSibling() {
    const siblings = this.parentNode ? this.parentNode.children : [];
    return siblings[siblings.indexOf(this) + 1] || null;
  }
  appendChild(child) {
    return this.insertBefore(child, null);
  }
  insertBefore(child, before) {
    if (child.parentNode)
      child.parentNode.children.splice(child.parentNode.children.indexOf(child), 1);
    const at = before ? this.children.indexOf(before) : -1;
    this.children.splice(at < 0 ? this.children.length : at, 0, child);
    child.parentNode = this;
    return child;
  }
  descendants() {
    return this.children.flatMap(c => [c].concat(c.descendants()));
  }
  querySelectorAll(selector) {
    return this.descendants().filter(e => matches(e, selector));
  }
  querySelector(selector) {
    return this.querySelectorAll(selector)[0] || null;
  }
  addEventListener() {}
  focus() {
    this.ownerDocument.activeElement = this;
  }
  // An SVG line's coordinates, as its attributes give them.
  length(name) {
    return {baseVal: {value: parseFloat(this.getAttribute(name))}};
  }
  get x1() {
    return this.length('x1');
  }
  get y1() {
    return this.length('y1');
  }
  get x2() {
    return this.length('x2');
  }
  get y2() {
    return this.length('y2');
  }
  // The element as the HTML parser will read it back.
  get outerHTML() {
    // A browser adds the style attribute that script set to the element's
    // attributes only when they are read, after the others.
    const attributes = new Map(this.attributes);
    if (attributes.has('style')) {
      attributes.delete('style');
      attributes.set('style', this.attributes.get('style'));
    }
    if (this.localName === 'input' && this.value !== '') attributes.set('value', this.value);
    if (this.ownerDocument.activeElement === this) attributes.set('autofocus', '');
    const open =
      '<' +
      this.localName +
      Array.from(
        attributes,
        ([name, value]) => ' ' + name + (value === '' ? '' : '="' + escapeAttribute(value) + '"')
      ).join('') +
      '>';
    if (VOID.has(this.localName)) return open;
    return (
      open +
      escapeText(this.text) +
      this.children.map(c => c.outerHTML).join('') +
      '</' +
      this.localName +
      '>'
    );
  }
}

for (const [property, [attribute, write, read]] of Object.entries(REFLECTED)) {
  Object.defineProperty(Element.prototype, property, {
    get() {
      return read ? read(this) : this.getAttribute(attribute) || '';
    },
    set(value) {
      const text = write(value);
      if (text === null) this.removeAttribute(attribute);
      else this.setAttribute(attribute, text);
    },
  });
}

// The document, with the head's sheet of the one-column layout, whose media
// the layout sets.
function makeDocument() {
  const document = {
    title: '',
    activeElement: null,
    fonts: undefined,
    createElement: name => new Element(document, name),
    createElementNS: (ns, name) => new Element(document, name),
    getElementById: id =>
      [document.columnSheet].concat(document.body.descendants()).find(e => e.id === id) || null,
    querySelector: selector => document.body.querySelector(selector),
  };
  document.documentElement = new Element(document, 'html');
  document.body = new Element(document, 'body');
  document.columnSheet = new Element(document, 'style');
  document.columnSheet.id = 'one-column';
  Object.defineProperty(document.columnSheet, 'media', {
    get() {
      return this.getAttribute('media') || '';
    },
    set(value) {
      this.setAttribute('media', value);
    },
  });
  return document;
}

module.exports = {makeDocument, escapeText};
