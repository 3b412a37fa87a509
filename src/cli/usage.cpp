/*
 * Holds the batch tool's usage text as one string. The text lists the global options, each command
 * with its arguments and explanation, which commands hold the set's lock, and the exit statuses.
 */
#include "cli/cli.h"

namespace tallowby::cli {

// Returns a pointer to a string literal, so it stays valid for the whole run and must not be freed
// or changed.
const char* usageText() {
    // The adjacent literals are joined at compile time into one string that ends in a newline.
    // Each line gives a command and its arguments, then its explanation in a column of its own. A
    // long argument list or explanation goes on to the next line, indented to that column. The
    // ranges shown for setup mean M is one of 10, 20 … 60 and N one of 20, 40 … 200. The
    // exit-status line promises 0, 1 and 2, so any new command's results should keep to those
    // three meanings.
    return "usage: tallowby-cli [--program-dir DIR] [--set FOLDER] COMMAND ...\n"
           "  --program-dir DIR   the program folder (SENDATA/, SENTEXT/, MailMerge/); default: the folder of the "
           "executable\n"
           "  --set FOLDER        open the additional pupil set in FOLDER (a folder named SENDATA) instead of the "
           "main set\n"
           "  --data-dir DIR      keep the data (SENDATA/, SENTEXT/) in DIR, e.g. on a shared drive; also\n"
           "                      TALLOWBY_DATA_DIR; made from the program's own copy when new\n"
           "  --version           print the version and exit\n"
           "commands:\n"
           "  check                                   check the open set and the shared files\n"
           "  setup --classes M --pupils N [--yes]    create an empty set (M 10..60 by 10, N 20..200 by 20)\n"
           "  classes                                 number TAB name of every class\n"
           "  pupils [--class N]                      the pupils in use, by slot\n"
           "  report (--pupil SLOT | --class N) --report R --to lines|text|csv|csv-header|merge|pdf|odt [--out FILE]\n"
           "         [--encoding utf-8|windows-1252]  without --out: to standard output (a PDF too; odt needs\n"
           "                                          --out); merge: plain columns for a mail merge\n"
           "  report (--pupil SLOT | --class N) --report R --to printer [--printer NAME]\n"
           "                                          print through the print service (default printer\n"
           "                                          unless NAME; `lpstat -p` lists them)\n"
           "  export (--pupil SLOT | --class N) --report R --out FILE [--encoding utf-8|windows-1252]\n"
           "                                          files are UTF-8 unless --encoding windows-1252 (as older\n"
           "                                          copies wrote them); a name it cannot write is refused\n"
           "  import --class N FILE\n"
           "  backups                                 name TAB date TAB pupils of every backup of the set\n"
           "  backup                                  back the set up now; prints the backup's name\n"
           "  restore NAME [--yes]                    put a backup back in place of the set's files\n"
           "  spell [--notes]                         unknown words of the comment bank (--notes or --set: and of\n"
           "                                          the pupils' report notes); exit 1 when any is found\n"
           "  overview --class N --report R           per pupil: date, comments per subject, subjects without\n"
           "                                          comments, half-entered tests (subject.test), words\n"
           "  similar --class N --report R [--min PERCENT]  pairs of reports that read alike (default 80 %):\n"
           "                                          slotA TAB slotB TAB percent, most alike first\n"
           "  find WORDS...                           sentences of the comment bank holding every word (any order,\n"
           "                                          any case), placed as spell places a word, TAB the sentence\n"
           "setup, import, backup and restore hold the set's lock for their run: a set open elsewhere is refused\n"
           "exit status: 0 success, 1 a data problem, 2 a usage error\n";
}

}  // namespace tallowby::cli
