// The page's half of the browser backend: it makes the elements the C++
// side describes, keeps the two lists in the WAI-ARIA editable combobox
// pattern, shows uncaught errors in a modal dialog, chooses between the
// form's own layout and one column, and hands button presses back to the
// form. The form and each control arrive as one JSON object with named
// fields, kinds and alignments by name; sizes in CSS pixels.

mergeInto(LibraryManager.library, {
  $WebDom: {
    controls: [],
    root: null,
    // Each placed element's box in pixels, as the definition gives it (a
    // Map, made with the form).
    boxes: null,
    // Pixels become rem at the browser's default font size, so that the
    // window has its exact size there and follows the user's setting.
    rem: function(pixels) { return pixels / 16 + 'rem'; },
    setFont: function(element, font) {
      // The classic face where the system has it; metric-alike faces after.
      element.style.fontFamily = '"' + font.face + '", "Microsoft Sans Serif", FreeSans, Arimo, ' +
                                 '"Liberation Sans", Arial, sans-serif';
      element.style.fontWeight = font.bold ? 'bold' : 'normal';
      element.style.setProperty('--size', WebDom.rem(font.points * 96 / 72));
    },
    place: function(element, box) {
      element.classList.add('placed');
      element.style.setProperty('--left', WebDom.rem(box.left));
      element.style.setProperty('--top', WebDom.rem(box.top));
      element.style.setProperty('--width', WebDom.rem(box.width));
      element.style.setProperty('--height', WebDom.rem(box.height));
      WebDom.boxes.set(element, {left: box.left, top: box.top, right: box.left + box.width,
                                 bottom: box.top + box.height});
    },
    combo: function(name, caption) {
      var box = document.createElement('div');
      box.className = 'combo';
      var input = document.createElement('input');
      input.type = 'text';
      input.id = name;
      input.value = caption;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('role', 'combobox');
      input.setAttribute('aria-autocomplete', 'none');
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-controls', name + '-list');
      var button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.className = 'combo-button';
      button.setAttribute('aria-label', 'Liste');
      button.setAttribute('aria-controls', name + '-list');
      button.setAttribute('aria-expanded', 'false');
      var list = document.createElement('ul');
      list.id = name + '-list';
      list.setAttribute('role', 'listbox');
      // A list that scrolls is a tab stop of its own in Chromium: Tab out of
      // the open list then stopped on it just before the blur hid it.
      list.tabIndex = -1;
      list.hidden = true;
      box.appendChild(input);
      box.appendChild(button);
      box.appendChild(list);
      var state = {input: input, list: list, button: button, active: -1};
      var options = function() { return list.querySelectorAll('[role=option]'); };
      var setActive = function(index) {
        var all = options();
        if (all.length === 0) return;
        index = Math.max(0, Math.min(all.length - 1, index));
        if (state.active >= 0 && all[state.active]) all[state.active].removeAttribute('aria-selected');
        state.active = index;
        all[index].setAttribute('aria-selected', 'true');
        input.setAttribute('aria-activedescendant', all[index].id);
        all[index].scrollIntoView({block: 'nearest'});
      };
      var open = function() {
        if (!list.hidden) return;
        list.hidden = false;
        input.setAttribute('aria-expanded', 'true');
        button.setAttribute('aria-expanded', 'true');
        // Start on the item the field holds, if any.
        var all = options();
        var found = -1;
        for (var i = 0; i < all.length; ++i) if (all[i].textContent === input.value) found = i;
        if (found >= 0) setActive(found);
      };
      var close = function() {
        list.hidden = true;
        input.setAttribute('aria-expanded', 'false');
        button.setAttribute('aria-expanded', 'false');
        input.removeAttribute('aria-activedescendant');
        var all = options();
        if (state.active >= 0 && all[state.active]) all[state.active].removeAttribute('aria-selected');
        state.active = -1;
      };
      var pick = function(option) {
        input.value = option.textContent;
        close();
        input.focus();
      };
      state.pick = pick;
      input.addEventListener('keydown', function(event) {
        if (event.key === 'ArrowDown') {
          event.preventDefault();
          if (list.hidden) open(); else setActive(state.active + 1);
        } else if (event.key === 'ArrowUp' && !list.hidden) {
          event.preventDefault();
          if (event.altKey && state.active >= 0) pick(options()[state.active]);
          else setActive(state.active - 1);
        } else if (event.key === 'Enter') {
          // Enter presses nothing; in an open list it takes the item.
          event.preventDefault();
          if (!list.hidden && state.active >= 0) pick(options()[state.active]);
        } else if (event.key === 'Escape' && !list.hidden) {
          event.preventDefault();
          close();
        }
      });
      input.addEventListener('blur', close);
      button.addEventListener('mousedown', function(event) { event.preventDefault(); });
      button.addEventListener('click', function() {
        if (list.hidden) open(); else close();
        input.focus();
      });
      list.addEventListener('mousedown', function(event) { event.preventDefault(); });
      list.addEventListener('click', function(event) {
        var option = event.target.closest('[role=option]');
        if (option) pick(option);
      });
      return {element: box, state: state};
    },
    dialog: function(title, message) {
      // One dialog at a time: an error while one is shown puts its words in
      // the dialog already open.
      var shown = document.querySelector('dialog.dialog');
      if (shown) {
        shown.querySelector('h2').textContent = title;
        shown.querySelector('p').textContent = message;
        return;
      }
      var returnFocus = document.activeElement;
      var dialog = document.createElement('dialog');
      dialog.className = 'dialog';
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-labelledby', 'error-title');
      dialog.setAttribute('aria-describedby', 'error-message');
      var heading = document.createElement('h2');
      heading.id = 'error-title';
      heading.textContent = title;
      var text = document.createElement('p');
      text.id = 'error-message';
      text.textContent = message;
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'Tamam';
      dialog.appendChild(heading);
      dialog.appendChild(text);
      dialog.appendChild(ok);
      document.body.appendChild(dialog);
      // Escape, the button or the browser's own close request end it.
      dialog.addEventListener('close', function() {
        dialog.remove();
        if (returnFocus && returnFocus.focus) returnFocus.focus();
      });
      ok.addEventListener('click', function() { dialog.close(); });
      // A press on the backdrop would give the dialog itself the focus, from
      // which Shift+Tab leaves it: the one button keeps the focus instead.
      dialog.addEventListener('mousedown', function(event) {
        if (event.target === dialog) event.preventDefault();
      });
      dialog.addEventListener('keydown', function(event) {
        if (event.key === 'Escape') { event.preventDefault(); dialog.close(); }
        if (event.key === 'Tab') { event.preventDefault(); ok.focus(); }
      });
      // Modal: the page behind is inert until it closes.
      dialog.showModal();
      ok.focus();
    },
    // The one-column order: each entry after its caption and before its
    // unit (the label on its line to its right), in tab order; then the
    // buttons, the frames, and the rest from top to bottom.
    orderColumn: function() {
      var byElement = new Map();
      WebDom.controls.forEach(function(c) { if (c) byElement.set(c.element, c); });
      var controls = Array.from(WebDom.root.children).map(function(e) { return byElement.get(e); })
                          .filter(Boolean);
      var box = function(c) { return WebDom.boxes.get(c.element); };
      var ordered = new Set();
      var put = function(c) {
        if (!c || ordered.has(c)) return;
        c.element.style.order = ordered.size;
        ordered.add(c);
      };
      var isLabel = function(c) { return c.kind === 'Label' && !ordered.has(c); };
      controls.forEach(function(entry) {
        if (!entry.input) return;
        var line = box(entry);
        put(controls.find(function(c) { return isLabel(c) && c.element.htmlFor === entry.name; }));
        put(entry);
        var unit = controls.filter(function(c) {
          var b = box(c);
          return isLabel(c) && !c.element.htmlFor && b.left >= line.right && b.top < line.bottom &&
                 b.bottom > line.top;
        }).sort(function(a, b) { return box(a).left - box(b).left; })[0];
        if (unit) {
          unit.element.dataset.flow = 'unit';
          put(unit);
        }
      });
      ['CommandButton', 'Frame'].forEach(function(kind) {
        controls.forEach(function(c) { if (c.kind === kind) put(c); });
      });
      controls.slice().sort(function(a, b) { return box(a).top - box(b).top; }).forEach(put);
    },
    // The form's own layout where the window is wide enough and its text
    // fits its boxes; one column elsewhere. A minimum font size enlarges the
    // drawn text but not the boxes, which no media query sees: the text is
    // measured.
    chooseLayout: function() {
      var sheet = document.getElementById('one-column');
      var media = WebDom.columnMedia;
      if (!matchMedia(media).matches) {
        sheet.media = media;
        if (!WebDom.textFits()) media = 'all';
      }
      if (sheet.media !== media) sheet.media = media;
    },
    textFits: function() {
      var texts = WebDom.root.querySelectorAll('.label, button');
      for (var i = 0; i < texts.length; ++i) {
        var e = texts[i];
        if (e.scrollHeight > e.clientHeight + 1) return false;
        // A bordered label elides a number too wide for it on purpose: its
        // tool tip and description hold it whole.
        if (!e.classList.contains('boxed') && e.scrollWidth > e.clientWidth) return false;
      }
      return true;
    }
  },

  web_create_form__deps: ['$WebDom'],
  web_create_form: function(json) {
    var form = JSON.parse(UTF8ToString(json));
    document.title = form.caption;
    WebDom.boxes = new Map();
    var root = document.createElement('main');
    root.id = form.name;
    root.className = 'form';
    root.setAttribute('aria-label', form.caption);
    root.style.setProperty('--width', WebDom.rem(form.width));
    root.style.setProperty('--height', WebDom.rem(form.height));
    WebDom.setFont(root, form.font);
    // One column below the window's width and the page's margins, in em of
    // the user's default font size, as the form's lengths are.
    var body = getComputedStyle(document.body);
    var margins = (parseFloat(body.marginLeft) + parseFloat(body.marginRight)) /
                  parseFloat(getComputedStyle(document.documentElement).fontSize);
    WebDom.columnMedia = '(width < ' + (form.width / 16 + margins) + 'em), (pointer: coarse)';
    root.hidden = true;
    document.body.appendChild(root);
    WebDom.root = root;
  },

  web_create_control__deps: ['$WebDom'],
  web_create_control: function(json) {
    var c = JSON.parse(UTF8ToString(json));
    var name = c.name, caption = c.caption;
    var element, control = {kind: c.kind, name: name};
    switch (c.kind) {
      case 'TextBox':
        element = document.createElement('input');
        element.type = 'text';
        element.id = name;
        element.value = caption;
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.addEventListener('keydown', function(event) {
          if (event.key === 'Enter') event.preventDefault();
        });
        control.input = element;
        break;
      case 'ComboBox':
        var combo = WebDom.combo(name, caption);
        element = combo.element;
        control.input = combo.state.input;
        control.combo = combo.state;
        break;
      case 'Label':
        element = document.createElement(c.namesEntry ? 'label' : 'div');
        if (c.namesEntry) element.htmlFor = c.namesEntry;
        element.id = name;
        element.className = 'label';
        element.textContent = caption;
        break;
      case 'Frame':
        element = document.createElement('div');
        element.id = name;
        element.className = 'frame';
        element.setAttribute('role', 'group');
        var title = document.createElement('span');
        title.className = 'frame-title';
        title.id = name + '-title';
        title.textContent = caption;
        element.setAttribute('aria-labelledby', title.id);
        var edge = document.createElement('div');
        edge.className = 'frame-edge';
        element.appendChild(edge);
        element.appendChild(title);
        break;
      case 'CommandButton':
        element = document.createElement('button');
        element.type = 'button';
        element.id = name;
        element.textContent = caption;
        element.addEventListener('click', function() { _dremolan_click(c.index); });
        break;
    }
    WebDom.place(element, c);
    WebDom.setFont(element, c.font);
    // Left, Right and Center are CSS's words too.
    if (c.kind === 'Label') element.style.textAlign = c.alignment.toLowerCase();
    if (c.border === 'FixedSingle') element.classList.add('boxed');
    if (c.backColor) element.style.backgroundColor = c.backColor;
    if (c.toolTip) element.title = c.toolTip;
    var parent = c.container === undefined ? WebDom.root : WebDom.controls[c.container].element;
    parent.appendChild(element);
    control.element = element;
    WebDom.controls[c.index] = control;
  },

  web_add_line__deps: ['$WebDom'],
  web_add_line: function(container, x1, y1, x2, y2) {
    var frame = WebDom.controls[container].element;
    var svg = frame.querySelector('svg');
    var ns = 'http://www.w3.org/2000/svg';
    if (!svg) {
      svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('class', 'lines');
      svg.setAttribute('aria-hidden', 'true');
      frame.insertBefore(svg, frame.firstChild.nextSibling);
    }
    var line = document.createElementNS(ns, 'line');
    // Half-pixel centres draw one-pixel lines crisp, as on the desktop.
    line.setAttribute('x1', x1 + 0.5);
    line.setAttribute('y1', y1 + 0.5);
    line.setAttribute('x2', x2 + 0.5);
    line.setAttribute('y2', y2 + 0.5);
    svg.appendChild(line);
    // The figure's box, from the frame's corner as the lines' coordinates
    // are (a box of its own would move them by a fraction of a device pixel
    // at 150 %): it grows with the form, and in one column the script's
    // --figure-* numbers cut the space before it, so that it stands beside
    // the text it belongs to.
    var xs = [], ys = [];
    svg.querySelectorAll('line').forEach(function(l) {
      xs.push(l.x1.baseVal.value - 0.5, l.x2.baseVal.value - 0.5);
      ys.push(l.y1.baseVal.value - 0.5, l.y2.baseVal.value - 0.5);
    });
    var left = Math.min.apply(null, xs), top = Math.min.apply(null, ys);
    var right = Math.ceil(Math.max.apply(null, xs) + 1), bottom = Math.ceil(Math.max.apply(null, ys) + 1);
    svg.setAttribute('viewBox', '0 0 ' + right + ' ' + bottom);
    WebDom.place(svg, {left: 0, top: 0, width: right, height: bottom});
    svg.style.setProperty('--figure-left', left);
    svg.style.setProperty('--figure-top', top);
    svg.style.setProperty('--figure-height', bottom - top);
  },

  web_text__deps: ['$WebDom', '$stringToNewUTF8'],
  web_text: function(index) {
    var control = WebDom.controls[index];
    return stringToNewUTF8(control.input ? control.input.value : control.element.textContent);
  },

  web_add_item__deps: ['$WebDom'],
  web_add_item: function(index, item) {
    var combo = WebDom.controls[index].combo;
    var option = document.createElement('li');
    option.setAttribute('role', 'option');
    option.id = combo.list.id + '-' + combo.list.children.length;
    option.textContent = UTF8ToString(item);
    combo.list.appendChild(option);
  },

  web_set_caption__deps: ['$WebDom'],
  web_set_caption: function(index, caption) {
    WebDom.controls[index].element.textContent = UTF8ToString(caption);
  },

  web_set_fore_color__deps: ['$WebDom'],
  web_set_fore_color: function(index, red, green, blue) {
    WebDom.controls[index].element.style.color = 'rgb(' + red + ', ' + green + ', ' + blue + ')';
  },

  web_set_description__deps: ['$WebDom'],
  web_set_description: function(index, description) {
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
  },

  web_decimal_separator__deps: ['$stringToNewUTF8'],
  web_decimal_separator: function() {
    // The browser's own language, as the desktop takes the user's locale.
    var separator = '.';
    try {
      var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) if (parts[i].type === 'decimal') separator = parts[i].value;
    } catch (e) {}
    return stringToNewUTF8(separator);
  },

  web_show_error__deps: ['$WebDom'],
  web_show_error: function(title, message) {
    WebDom.dialog(UTF8ToString(title), UTF8ToString(message));
  },

  web_show__deps: ['$WebDom'],
  web_show: function(first) {
    WebDom.root.hidden = false;
    WebDom.orderColumn();
    WebDom.chooseLayout();
    window.addEventListener('resize', WebDom.chooseLayout);
    if (first >= 0) (WebDom.controls[first].input || WebDom.controls[first].element).focus();
    document.documentElement.setAttribute('data-ready', 'true');
    if (window.performance && performance.mark) performance.mark('dremolan-ready');
  },
});
