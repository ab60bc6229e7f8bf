// The page's layout: each element placed from the definition's pixels in
// rem, so that the form follows the user's font size, and the choice
// between the form's own layout and one column (the program's page has the
// one-column sheet, id one-column, whose media this sets). The faces that
// stand in for the definition's own, which the form's JSON lists, are the
// form's --font-stand-ins.

mergeInto(LibraryManager.library, {
  $WebLayout__deps: ['$WebDom'],
  $WebLayout: {
    root: null,
    // Where one column takes over from the form's own layout.
    columnMedia: '',
    // Pixels become rem at the browser's default font size, so that the
    // window has its exact size there and follows the user's setting.
    rem: function (pixels) {
      return pixels / 16 + 'rem';
    },
    // A property of the element's own style, left alone if it has this value
    // already (as in a page written at build time), so that the browser need
    // not work out the element's style again.
    style: function (element, name, value) {
      value = String(value);
      if (element.style.getPropertyValue(name) !== value) element.style.setProperty(name, value);
    },
    // A face's stand-ins from the form's JSON, as a CSS list ending in the
    // generic family.
    standIns: function (form, face) {
      var faces = (form.fontStandIns && form.fontStandIns[face]) || [];
      return faces
        .map(function (name) {
          return /^[A-Za-z]+$/.test(name) ? name : "'" + name + "'";
        })
        .concat('sans-serif')
        .join(', ');
    },
    setFont: function (element, font) {
      // The definition's face where the system has it; the form's stand-ins
      // after.
      WebLayout.style(element, 'font-family', '"' + font.face + '", var(--font-stand-ins)');
      WebLayout.style(element, 'font-weight', font.bold ? 'bold' : 'normal');
      WebLayout.style(element, '--size', WebLayout.rem((font.points * 96) / 72));
    },
    place: function (element, box) {
      element.classList.add('placed');
      WebLayout.style(element, '--left', WebLayout.rem(box.left));
      WebLayout.style(element, '--top', WebLayout.rem(box.top));
      WebLayout.style(element, '--width', WebLayout.rem(box.width));
      WebLayout.style(element, '--height', WebLayout.rem(box.height));
    },
    // The form's own element, its size and font from the definition.
    start: function (root, form) {
      WebLayout.root = root;
      WebLayout.style(root, '--width', WebLayout.rem(form.width));
      WebLayout.style(root, '--height', WebLayout.rem(form.height));
      WebLayout.style(root, '--font-stand-ins', WebLayout.standIns(form, form.font.face));
      WebLayout.setFont(root, form.font);
      // One column below the window's width and the page's margins, in em of
      // the user's default font size, as the form's lengths are.
      var body = getComputedStyle(document.body);
      var margins =
        (parseFloat(body.marginLeft) + parseFloat(body.marginRight)) /
        parseFloat(getComputedStyle(document.documentElement).fontSize);
      // On a touch screen, also below the width at which the form's text
      // would be the default size (see touchScale).
      var width = form.width / 16 + margins;
      var touch = width / WebLayout.textRem(form);
      WebLayout.columnMedia =
        '(width < ' + width + 'em), (pointer: coarse) and (width < ' + touch + 'em)';
      WebLayout.view = {margins: margins, text: WebLayout.textRem(form), widest: 0, tallest: 0};
    },
    // The form's text size, in rem.
    textRem: function (form) {
      return (form.font.points * 96) / 72 / 16;
    },
    fitFigure: function (svg) {
      // The figure's box, from the frame's corner as the lines' coordinates
      // are (a box of its own would move them by a fraction of a device pixel
      // at 150 %): it grows with the form, and in one column the script's
      // --figure-* numbers cut the space before it, so that it stands beside
      // the text it belongs to.
      var xs = [],
        ys = [];
      svg.querySelectorAll('line').forEach(function (l) {
        xs.push(l.x1.baseVal.value - 0.5, l.x2.baseVal.value - 0.5);
        ys.push(l.y1.baseVal.value - 0.5, l.y2.baseVal.value - 0.5);
      });
      var left = Math.min.apply(null, xs),
        top = Math.min.apply(null, ys);
      var right = Math.ceil(Math.max.apply(null, xs) + 1),
        bottom = Math.ceil(Math.max.apply(null, ys) + 1);
      WebDom.attribute(svg, 'viewBox', '0 0 ' + right + ' ' + bottom);
      WebLayout.place(svg, {left: 0, top: 0, width: right, height: bottom});
      WebLayout.style(svg, '--figure-left', left);
      WebLayout.style(svg, '--figure-top', top);
      WebLayout.style(svg, '--figure-height', bottom - top);
    },
    // The one-column order, from the definition and the order the controls
    // were made in, which is their tab order: each entry after its caption
    // and before its unit; then the other controls the keyboard reaches;
    // then those that show an output or hold one; then the rest.
    orderColumn: function (all) {
      var byElement = new Map();
      all.forEach(function (c) {
        if (c) byElement.set(c.element, c);
      });
      var controls = Array.from(WebLayout.root.children)
        .map(function (e) {
          return byElement.get(e);
        })
        .filter(Boolean);
      var ordered = new Set();
      var put = function (c) {
        if (ordered.has(c)) return;
        WebLayout.style(c.element, 'order', ordered.size);
        ordered.add(c);
      };
      var putWhere = function (test) {
        controls.forEach(function (c) {
          if (test(c.definition, c.element)) put(c);
        });
      };
      controls.forEach(function (entry) {
        if (!entry.input) return;
        putWhere(function (d) {
          return d.namesEntry === entry.name;
        });
        put(entry);
        putWhere(function (d, element) {
          if (d.unitOf !== entry.definition.index) return false;
          element.dataset.flow = 'unit';
          return true;
        });
      });
      putWhere(function (d, element) {
        return element.tabIndex >= 0;
      });
      putWhere(function (d) {
        return WebLayout.showsOutput(all, d);
      });
      putWhere(function () {
        return true;
      });
    },
    // Whether a control is an output or holds one.
    showsOutput: function (all, d) {
      return (
        d.output ||
        all.some(function (c) {
          return (
            c && c.definition.container === d.index && WebLayout.showsOutput(all, c.definition)
          );
        })
      );
    },
    // The form's own layout where the window is wide enough and its text
    // fits its boxes; one column elsewhere. A minimum font size enlarges the
    // drawn text but not the boxes, which no media query sees: the text is
    // measured. On a touch screen the form's layout is enlarged (touchScale).
    chooseLayout: function () {
      var sheet = document.getElementById('one-column');
      var media = WebLayout.columnMedia;
      WebLayout.scaleTo(1);
      if (!matchMedia(media).matches) {
        if (sheet.media !== media) sheet.media = media;
        if (matchMedia('(pointer: coarse)').matches) WebLayout.scaleTo(WebLayout.touchScale());
        if (!WebLayout.textFits()) {
          media = 'all';
          WebLayout.scaleTo(1);
        }
      }
      if (sheet.media !== media) sheet.media = media;
    },
    // Every length of the form is in rem: the root's font size scales it.
    scaleTo: function (scale) {
      WebLayout.style(document.documentElement, 'font-size', scale === 1 ? '' : scale * 100 + '%');
    },
    // How much a touch screen enlarges the form's layout: as far as the
    // screen takes the form with the page's margins and three lines of the
    // result's words under it (the page scrolls where even the default text
    // size does not fit), up to targets 44 px high at the default size. An
    // on-screen keyboard that takes height from the window leaves it as it
    // was: the height is the tallest the window has had at this width.
    touchScale: function () {
      var html = document.documentElement;
      // At scale 1 (chooseLayout), the default size.
      var rem = parseFloat(getComputedStyle(html).fontSize);
      var view = WebLayout.view;
      if (view.widest !== html.clientWidth) view.tallest = 0;
      view.widest = html.clientWidth;
      view.tallest = Math.max(view.tallest, html.clientHeight);
      var targets = WebLayout.root.querySelectorAll(
        ':scope > input.placed, :scope > .combo, :scope > button.placed'
      );
      var target = Infinity;
      targets.forEach(function (e) {
        target = Math.min(target, parseFloat(e.style.getPropertyValue('--height')));
      });
      return WebLayout.scaleFor(
        {width: view.widest / rem, height: view.tallest / rem},
        {
          width: parseFloat(WebLayout.root.style.getPropertyValue('--width')) + view.margins,
          height: parseFloat(WebLayout.root.style.getPropertyValue('--height')) + view.margins,
          text: view.text,
          target: target,
        }
      );
    },
    // The scale for a screen of view's width and height and a form of
    // form's width and height with its margins, its text size and its
    // smallest target's height, all in rem: never less than the default
    // text size.
    scaleFor: function (view, form) {
      var words = 3 * 1.2 * form.text;
      var fits = Math.min(view.width / form.width, view.height / (form.height + words));
      return Math.max(1 / form.text, Math.min(fits, 2.75 / form.target));
    },
    // The top-level element that holds a control: the control or its frame.
    holder: function (element) {
      return element.closest('.form > *');
    },
    // An output's words in sight under it where no hover shows its tool tip:
    // on a touch screen and in one column (the style sheet shows them
    // there), after the element that holds it. A screen reader reads them
    // in its description: this copy is hidden from it.
    showWords: function (control, text) {
      var id = control.name + '-words';
      var words = document.getElementById(id);
      if (!words) {
        var holder = WebLayout.holder(control.element);
        words = document.createElement('p');
        words.id = id;
        words.className = 'words';
        words.setAttribute('aria-hidden', 'true');
        WebLayout.style(words, 'order', holder.style.getPropertyValue('order'));
        holder.after(words);
      }
      words.textContent = text;
    },
    // After a press, each output and its words brought on the screen where
    // they are off it (a column longer than the screen).
    showOutputs: function (all) {
      all.forEach(function (c) {
        if (!c || !c.definition.output) return;
        [WebLayout.holder(c.element), document.getElementById(c.name + '-words')].forEach(
          function (e) {
            if (e) e.scrollIntoView({block: 'nearest'});
          }
        );
      });
    },
    textFits: function () {
      var texts = WebLayout.root.querySelectorAll('.label, button');
      for (var i = 0; i < texts.length; ++i) {
        var e = texts[i];
        if (e.scrollHeight > e.clientHeight + 1) return false;
        // A bordered label elides a number too wide for it on purpose: its
        // tool tip and description hold it whole.
        if (!e.classList.contains('boxed') && e.scrollWidth > e.clientWidth) return false;
      }
      return true;
    },
  },
});
