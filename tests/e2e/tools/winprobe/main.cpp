// winprobe: looks at and acts on other programs' windows for the end-to-end tests.
//
//   winprobe list
//   winprobe wait-window  <class|""> <caption-part> <timeout-ms>
//   winprobe wait-gone    <class|""> <caption-part> <timeout-ms>
//   winprobe msgbox       <caption> <timeout-ms>
//   winprobe press        <caption> <button-text> <timeout-ms>
//   winprobe press-window <handle> <button-text> <timeout-ms>
//   winprobe dialog       <caption> <timeout-ms>
//   winprobe post         <class|""> <caption-part> <message> <wparam> <lparam>
//   winprobe drop         <caption-part> <file>...
//   winprobe run          <exitcode-file> <command line>
//   winprobe kill         <process-id>
//   winprobe rect         <caption-part>
//   winprobe menu         <class|""> <caption-part>   (zemok-test.exe, ZEMOK_MENU_PROBE=1)
//   winprobe layout       <caption> <timeout-ms>   (see message_dialog.h)
//   winprobe set-text     <dialog-handle> <control-id> <text>   (see message_dialog.h)
//   winprobe pick         <dialog-handle> <control-id> <index>  (see message_dialog.h)
//   winprobe close        <dialog-handle>   (WM_CLOSE: a dialog takes it as Cancel)
//   winprobe text-extent  <stock-font> <text>
//   winprobe font-family  <face name>   (see font_families.h)
//   winprobe serve        <directory>
//
// Output is one record a line, fields separated by tabs; a tab, CR, LF or backslash inside a
// text is written as \t, \r, \n or \\. A window record is
//   window <handle> <class> <caption> <visible> <iconic> <process-id>
// msgbox answers handle, caption and text records and a record "button <id> <text>" for each
// visible button (the text as the control holds it, '&' included).
// <class> matches a window class exactly (any letter case), empty for any class. <caption-part>
// is found anywhere in a top-level caption (letter case counts). A dialog's <caption> is the
// whole caption, or its beginning when it ends in '*'. A button text matches without its '&'
// and in any letter case. Numbers may be decimal or 0x hex.
// Exit codes: 0 done, 1 not found or timed out, 2 wrong use.
//
// serve answers every command but run from request files, without a Wine process start for
// each (see serve.h); "quit" ends it.

#include "commands.h"
#include "serve.h"

#include <fcntl.h>
#include <io.h>

int main(int argc, char** argv) {
    using namespace winprobe;
    _setmode(_fileno(stdout), _O_BINARY); // "\n", not "\r\n": the tests read the lines on Linux
    if (argc == 3 && std::string(argv[1]) == "serve") return serve(argv[2]);
    const Command* command = argc >= 2 ? findCommand(argv[1]) : nullptr;
    if (command) {
        Answer answer;
        answer.out = stdout;
        const int result = command->handler(Args(argv + 2, argv + argc), answer);
        if (result == kUsage) std::fprintf(stderr, "winprobe: wrong arguments for %s\n", argv[1]);
        answer.flush();
        return result;
    }
    std::fprintf(stderr, "usage: winprobe list | wait-window CLASS CAPTION MS | wait-gone CLASS CAPTION MS |\n"
                         "       msgbox CAPTION MS | press CAPTION BUTTON MS | press-window HANDLE BUTTON MS |\n"
                         "       dialog CAPTION MS | post CLASS CAPTION MSG WPARAM LPARAM | drop CAPTION FILE... |\n"
                         "       run EXITCODE-FILE COMMAND-LINE | kill PID | rect CAPTION | layout CAPTION MS |\n"
                         "       set-text HANDLE ID TEXT | pick HANDLE ID INDEX | close HANDLE |\n"
                         "       text-extent FONT TEXT | font-family NAME | menu CLASS CAPTION |\n"
                         "       serve DIRECTORY\n");
    return kUsage;
}
