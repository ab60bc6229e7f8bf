// RunForm in the browser: the page is built and Load raised; main then
// returns and the page's events call back into the form, which lives as
// long as the page.

#include <emscripten/emscripten.h>

#include "runtime/run_form.h"
#include "runtime/web/web_form.h"

namespace {

runtime::web::WebForm* page_form = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void form_click(int index) {
  if (page_form != nullptr && index >= 0) page_form->Clicked(static_cast<std::size_t>(index));
}

namespace runtime {

int RunForm(int, char**, const FormDefinition& definition, const FormEvents& events) {
  page_form = new web::WebForm(definition, events);
  page_form->Start();
  return 0;
}

}  // namespace runtime
