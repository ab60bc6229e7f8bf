// The page's half of the browser backend: it makes the form the C++ side
// describes, announces words through a live region and hands button presses
// back to the form. web_controls.js makes each control, web_combo.js keeps
// the lists in the WAI-ARIA editable combobox pattern, web_layout.js places
// the elements and web_dialog.js shows uncaught errors. The form and each
// control arrive as one JSON object with named fields, kinds and alignments
// by name; sizes in CSS pixels. A page written at build time (prerender.js)
// holds the elements already: the program then takes them over as they are,
// with what the user typed, and hands on the presses kept until it was ready.

mergeInto(LibraryManager.library, {
  $WebDom: {
    controls: [],
    root: null,
    // Whether the page came with the form's elements in it.
    prerendered: false,
    // The element of this id the page was written with, or a new one.
    make: function (tag, id) {
      return (WebDom.prerendered && document.getElementById(id)) || document.createElement(tag);
    },
    // The element within parent that the page was written with, or a new one.
    within: function (parent, selector, tag) {
      return (WebDom.prerendered && parent.querySelector(selector)) || document.createElement(tag);
    },
    // Text as given; the text a page was written with stays, so that the
    // browser need not lay it out again.
    setText: function (element, text) {
      if (element.textContent !== text) element.textContent = text;
    },
    put: function (parent, child) {
      if (child.parentNode !== parent) parent.appendChild(child);
    },
    // An attribute as given, left alone if it has this value already (as in
    // a page written at build time): even the same value set again makes
    // the browser work out the element's style, or an SVG's layout, anew.
    attribute: function (element, name, value) {
      value = String(value);
      if (element.getAttribute(name) !== value) element.setAttribute(name, value);
    },
    // An entry's text from the definition, unless the page was written with
    // it: then what it holds now, which the user may have typed.
    setValue: function (input, caption) {
      if (!WebDom.prerendered) {
        input.value = caption;
      } else if (input.hasAttribute('value')) {
        var shown = input.value;
        input.removeAttribute('value');
        input.value = shown;
      }
    },
    // An entry's text field, of a text box or of a list.
    field: function (input, name, caption) {
      input.type = 'text';
      input.id = name;
      WebDom.setValue(input, caption);
      input.autocomplete = 'off';
      input.spellcheck = false;
    },
    separator: null,
    decimalSeparator: function () {
      // The browser's own language, as the desktop takes the user's locale.
      if (WebDom.separator === null) {
        WebDom.separator = '.';
        try {
          var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
          for (var i = 0; i < parts.length; ++i) {
            if (parts[i].type === 'decimal') WebDom.separator = parts[i].value;
          }
        } catch (e) {
          // A language the browser cannot format in: the period stays.
        }
      }
      return WebDom.separator;
    },
    status: null,
    announcing: 0,
    // The live region describes the control that has the focus (Hesapla)
    // while it keeps it: Orca in Chromium leaves the region's change unsaid
    // but speaks a change of the focused control's description.
    describeFocus: function () {
      var focused = document.activeElement;
      var before = focused.getAttribute('aria-describedby');
      if (!WebDom.root.contains(focused) || /(^| )status$/.test(before)) return;
      focused.setAttribute('aria-describedby', (before ? before + ' ' : '') + 'status');
      focused.addEventListener(
        'blur',
        function () {
          if (before) focused.setAttribute('aria-describedby', before);
          else focused.removeAttribute('aria-describedby');
        },
        {once: true}
      );
    },
    // Out of sight, not out of the accessibility tree (the page's style
    // sheet says how); a class already there is left alone.
    hideVisually: function (element) {
      element.classList.add('visually-hidden');
    },
  },

  web_create_form__deps: ['$WebDom', '$WebLayout'],
  web_create_form: function (json) {
    var form = JSON.parse(UTF8ToString(json));
    if (document.title !== form.caption) document.title = form.caption;
    WebDom.prerendered = !!document.getElementById(form.name);
    var root = WebDom.make('main', form.name);
    root.id = form.name;
    root.classList.add('form');
    root.setAttribute('aria-label', form.caption);
    WebLayout.start(root, form);
    // Hidden until it is complete, unless it is already shown.
    if (!WebDom.prerendered) root.hidden = true;
    // The window's caption as the page's one heading, for a screen reader's
    // list of headings; the title bar shows it to the eye.
    var heading = WebDom.within(root, 'h1', 'h1');
    WebDom.setText(heading, form.caption);
    WebDom.hideVisually(heading);
    WebDom.put(root, heading);
    // The live region is in the page from the start: a screen reader heeds
    // changes only of a region it already knows.
    WebDom.status = WebDom.within(root, '[role=status]', 'div');
    WebDom.status.setAttribute('role', 'status');
    WebDom.status.id = 'status';
    WebDom.hideVisually(WebDom.status);
    WebDom.put(root, WebDom.status);
    WebDom.put(document.body, root);
    WebDom.root = root;
  },

  web_add_line__deps: ['$WebDom', '$WebLayout'],
  web_add_line: function (container, x1, y1, x2, y2) {
    var frame = WebDom.controls[container].element;
    var svg = frame.querySelector('svg');
    var ns = 'http://www.w3.org/2000/svg';
    if (!svg) {
      svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('class', 'lines');
      svg.setAttribute('aria-hidden', 'true');
      frame.insertBefore(svg, frame.firstChild.nextSibling);
    }
    // A page written at build time has the lines already.
    svg.drawn = (svg.drawn || 0) + 1;
    var line = svg.children[svg.drawn - 1] || svg.appendChild(document.createElementNS(ns, 'line'));
    // Half-pixel centres draw one-pixel lines crisp, as on the desktop.
    WebDom.attribute(line, 'x1', x1 + 0.5);
    WebDom.attribute(line, 'y1', y1 + 0.5);
    WebDom.attribute(line, 'x2', x2 + 0.5);
    WebDom.attribute(line, 'y2', y2 + 0.5);
    WebLayout.fitFigure(svg);
  },

  web_text__deps: ['$WebDom', '$stringToNewUTF8'],
  web_text: function (index) {
    var control = WebDom.controls[index];
    return stringToNewUTF8(control.input ? control.input.value : control.element.textContent);
  },

  web_add_items__deps: ['$WebDom'],
  web_add_items: function (items, size) {
    // Pairs of a list's index and an item, each ended by a zero byte.
    var texts = UTF8Decoder.decode(HEAPU8.subarray(items, items + size)).split('\0');
    for (var i = 0; i + 2 < texts.length; i += 2) {
      var list = WebDom.controls[texts[i]].combo.list;
      // A page written at build time has the items already.
      var count = list.filled || 0;
      list.filled = count + 1;
      var option = list.children[count] || list.appendChild(document.createElement('li'));
      WebDom.attribute(option, 'role', 'option');
      WebDom.attribute(option, 'id', list.id + '-' + count);
      WebDom.setText(option, texts[i + 1]);
    }
  },

  web_set_caption__deps: ['$WebDom'],
  web_set_caption: function (index, caption) {
    WebDom.controls[index].element.textContent = UTF8ToString(caption);
  },

  web_set_fore_color__deps: ['$WebDom'],
  web_set_fore_color: function (index, red, green, blue) {
    WebDom.controls[index].element.style.color = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
  },

  web_set_description__deps: ['$WebDom', '$WebLayout'],
  web_set_description: function (index, description) {
    // Beside the caption, never in it: a tool tip, and the words assistive
    // technology reads after it.
    var control = WebDom.controls[index];
    var id = control.name + '-description';
    var words = document.getElementById(id);
    if (!words) {
      words = document.createElement('span');
      words.id = id;
      words.hidden = true;
      WebDom.root.appendChild(words);
      control.element.setAttribute('aria-describedby', id);
    }
    words.textContent = UTF8ToString(description);
    control.element.title = words.textContent;
    if (control.definition.output) WebLayout.showWords(control, words.textContent);
  },

  web_decimal_separator__deps: ['$WebDom', '$stringToNewUTF8'],
  web_decimal_separator: function () {
    return stringToNewUTF8(WebDom.decimalSeparator());
  },

  web_show_error__deps: ['$WebDialog'],
  web_show_error: function (title, message, button) {
    WebDialog.show(UTF8ToString(title), UTF8ToString(message), UTF8ToString(button));
  },

  web_announce__deps: ['$WebDom'],
  web_announce: function (words) {
    // Emptied now and filled a moment later, so that the same words again
    // are a change a screen reader speaks. They come as a paragraph: Orca
    // speaks an element added to a live region (in Firefox), not bare text.
    words = UTF8ToString(words);
    var region = WebDom.status;
    region.textContent = '';
    WebDom.describeFocus();
    clearTimeout(WebDom.announcing);
    WebDom.announcing = setTimeout(function () {
      region.appendChild(document.createElement('p')).textContent = words;
    }, 100);
  },

  web_set_tab_order__deps: ['$WebDom'],
  web_set_tab_order: function (indexes) {
    // The form's focus order, where the elements' own order is another:
    // each control that takes the focus gets its place in it.
    JSON.parse(UTF8ToString(indexes)).forEach(function (index, place) {
      var control = WebDom.controls[index];
      (control.input || control.element).tabIndex = place + 1;
    });
  },

  web_show__deps: ['$WebDom', '$WebLayout'],
  web_show: function (first) {
    WebDom.root.hidden = false;
    WebLayout.orderColumn(WebDom.controls);
    WebLayout.chooseLayout();
    window.addEventListener('resize', WebLayout.chooseLayout);
    if (first >= 0) {
      // Not away from where the user put it in a page written at build time.
      var entry = WebDom.controls[first].input || WebDom.controls[first].element;
      entry.removeAttribute('autofocus');
      var focused = document.activeElement;
      if (!focused || focused === document.body) entry.focus();
    }
    // The page's own marks of its start (data-starting, data-unavailable) go.
    document.documentElement.removeAttribute('data-starting');
    document.documentElement.removeAttribute('data-unavailable');
    document.documentElement.setAttribute('data-ready', 'true');
    // The presses the page kept until now (formEarly), in their order.
    var early = window.formEarly || [];
    window.formEarly = null;
    if (early.length) {
      Promise.resolve().then(function () {
        early.forEach(function (press) {
          if (!press.key) return press.target.click();
          press.target.dispatchEvent(
            new KeyboardEvent('keydown', {
              key: press.key,
              altKey: press.altKey,
              bubbles: true,
              cancelable: true,
            })
          );
        });
      });
    }
    // Asked after the first frame, so that neither the start nor, mostly, a
    // first press waits for it.
    // The text is measured again once the first frame is drawn and the
    // fonts are in: on a busy machine the first measure can come before the
    // browser has applied the user's font settings to every caption.
    requestAnimationFrame(function () {
      WebLayout.chooseLayout();
      setTimeout(WebDom.decimalSeparator, 0);
    });
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(WebLayout.chooseLayout);
  },
});
