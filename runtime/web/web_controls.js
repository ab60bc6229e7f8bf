// The controls: for each kind the elements it is made of, then what every
// kind shares (its place, font, alignment, border, colour and tool tip). A
// control is kept as {name, definition, element} and, for an entry, its
// input (and a list's state as combo).

mergeInto(LibraryManager.library, {
  $WebControls__deps: ['$WebDom', '$WebLayout', '$WebCombo'],
  $WebControls: {
    // Each kind's elements, by the kind's name in the definition.
    kinds: {
      TextBox: function (c, control) {
        var input = WebDom.make('input', c.name);
        WebDom.field(input, c.name, c.caption);
        input.addEventListener('keydown', function (event) {
          if (event.key === 'Enter') event.preventDefault();
        });
        control.input = input;
        return input;
      },
      ComboBox: function (c, control) {
        var combo = WebCombo.make(c.name, c.caption, c.listButton);
        control.input = combo.state.input;
        control.combo = combo.state;
        return combo.element;
      },
      Label: function (c) {
        var element = WebDom.make(c.namesEntry ? 'label' : c.output ? 'output' : 'div', c.name);
        if (c.namesEntry) element.htmlFor = c.namesEntry;
        if (c.output) {
          // Named by its frame; the live region says what it shows, once.
          element.setAttribute('aria-live', 'off');
          if (c.container !== undefined) {
            element.setAttribute('aria-labelledby', WebDom.controls[c.container].name + '-title');
          }
        }
        element.id = c.name;
        // A unit describes its entry, which is made before it.
        if (c.unitOf !== undefined)
          WebDom.controls[c.unitOf].input.setAttribute('aria-describedby', c.name);
        element.classList.add('label');
        WebDom.setText(element, c.caption);
        return element;
      },
      Frame: function (c) {
        var element = WebDom.make('div', c.name);
        element.id = c.name;
        element.classList.add('frame');
        element.setAttribute('role', 'group');
        var title = WebDom.make('span', c.name + '-title');
        title.classList.add('frame-title');
        title.id = c.name + '-title';
        WebDom.setText(title, c.caption);
        element.setAttribute('aria-labelledby', title.id);
        var edge = WebDom.within(element, '.frame-edge', 'div');
        edge.classList.add('frame-edge');
        WebDom.put(element, edge);
        WebDom.put(element, title);
        return element;
      },
      CommandButton: function (c) {
        var element = WebDom.make('button', c.name);
        element.type = 'button';
        element.id = c.name;
        WebDom.setText(element, c.caption);
        element.addEventListener('click', function () {
          _form_click(c.index);
          WebLayout.showOutputs(WebDom.controls);
        });
        return element;
      },
    },
    // What every kind takes from its definition.
    dress: function (element, c) {
      WebLayout.place(element, c);
      WebLayout.setFont(element, c.font);
      // Left, Right and Center are CSS's words too; only a label's text is
      // aligned.
      if (element.classList.contains('label'))
        WebLayout.style(element, 'text-align', c.alignment.toLowerCase());
      if (c.border === 'FixedSingle') element.classList.add('boxed');
      if (c.backColor) WebLayout.style(element, 'background-color', c.backColor);
      if (c.toolTip) element.title = c.toolTip;
    },
  },

  web_create_control__deps: ['$WebDom', '$WebLayout', '$WebControls'],
  web_create_control: function (json) {
    var c = JSON.parse(UTF8ToString(json));
    var control = {name: c.name, definition: c};
    var element = WebControls.kinds[c.kind](c, control);
    WebControls.dress(element, c);
    var parent = c.container === undefined ? WebDom.root : WebDom.controls[c.container].element;
    WebDom.put(parent, element);
    control.element = element;
    WebDom.controls[c.index] = control;
  },
});
