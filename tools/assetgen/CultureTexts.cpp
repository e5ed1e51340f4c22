/*
 * Builds the game's text tables in English, Spanish and Greek and writes each one as a JSON file.
 * The table functions return rows of a key with three texts; writeTable turns such rows into an
 * object that maps each key to its cultures, and writeCultureTexts pairs each table with its file
 * name. The tables share no state and are built afresh on each call, so the order in which they
 * are written does not matter. Line breaks and marks such as {x} inside a text are passed on as
 * they stand.
 */
#include "CultureTexts.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.hpp"

namespace assetgen {

namespace {

// Rows are filled by position, so the order key, English, Spanish, Greek is part of each table
// below. A row with one text too few still compiles and leaves the Greek one empty.
struct Texts {
    // Only the pointer is kept, so what it points to must outlive the row. The tables pass string
    // literals, which last for the whole run; a key taken from a temporary std::string would
    // dangle before writeTable reads it.
    const char* key;
    std::string en, es, gr;
};

// Puts a two-line apology before the reason. The reason brings its own line breaks, so
// "exception\n10001" gives a text of four lines.
std::string sorryEn(const std::string& what) {
    return "We apoligize\nfor the disruption,\n" + what;
}
// Same layout as the English one: the second line ends in a comma and a break, so the reason
// starts on line three.
std::string sorryEs(const std::string& what) {
    return "Disculpe\nlas molestias,\n" + what;
}
// The Greek letters have to reach the string as UTF-8, because the JSON library refuses to write
// other bytes.
std::string sorryGr(const std::string& what) {
    return "Ζητούμε συγγνώμη\nγια την αναστάτωση,\n" + what;
}

// The codes are text because JSON object keys are strings. A code without a row here is simply
// absent from the file; there is no catch-all entry.
std::vector<Texts> errorCodeTexts() {
    std::vector<Texts> rows = {
        {"0", sorryEn("there has been\nfailure with connection"),
         sorryEs("ha habido\nun fallo de conexión"), sorryGr("υπήρξε\nαποτυχία σύνδεσης")},
        {"1", "Game unavailable,\ncannot connect to server",
         "Juego no disponible,\nno se puede conectar al servidor",
         "Το παιχνίδι δεν είναι διαθέσιμο,\nδεν υπάρχει σύνδεση με τον διακομιστή"},
        {"10001", sorryEn("exception\n10001"), sorryEs("excepción\n10001"),
         sorryGr("εξαίρεση\n10001")},
        {"10014", sorryEn("you are logged in\nother device"),
         sorryEs("ha iniciado sesión\nen otro dispositivo"),
         sorryGr("έχετε συνδεθεί\nσε άλλη συσκευή")},
        {"10063", sorryEn("Your session\nhas expired"), sorryEs("su sesión\nha caducado"),
         sorryGr("η συνεδρία σας\nέληξε")},
        {"10071", "You are connected on\nother device, please\nlog out and reconnect",
         "Está conectado en\notro dispositivo, por favor\ncierre sesión y vuelva a conectar",
         "Είστε συνδεδεμένοι σε\nάλλη συσκευή, παρακαλώ\nαποσυνδεθείτε και συνδεθείτε ξανά"},
    };
    // Each game-play code names itself.
    for (const char* code :
         {"20103", "20105", "20106", "20108", "20109", "20110", "20111", "20112"}) {
        // The std::string around the first literal is needed, as two char pointers cannot be
        // added. For 20103 the English reason becomes "error\n20103" below the apology. The code
        // serves as the key too, and stays valid after the loop because it points to a literal.
        rows.push_back({code, sorryEn(std::string("error\n") + code),
                        sorryEs(std::string("error\n") + code),
                        sorryGr(std::string("σφάλμα\n") + code)});
    }
    // Added after the loop so that the codes stand in rising order in the file, from 0 up to
    // 60509.
    rows.push_back({"60509", "The latest App version waiting for you,\nplease download it.",
                    "La última versión de la App le espera,\npor favor descárguela.",
                    "Η νέα έκδοση της εφαρμογής σας περιμένει,\nπαρακαλώ κατεβάστε την."});
    return rows;
}

// The registration window's texts; the other cultures are marked copies of the English one.
std::vector<Texts> registrationStatusTexts() {
    // The first member is the key, spaces and capitals included, so a change of wording belongs in
    // the second. The list is local, yet the returned rows may keep its key pointers, as those
    // point to literals and not into the vector.
    const std::vector<std::pair<const char*, const char*>> english = {
        {"FB Login Canceled", "Facebook login canceled"},
        {"FB Login Failed", "Facebook login failed, please try later."},
        {"FB Logout", "Facebook logout, please sign in."},
        {"FB Logged In", "Logged into Facebook."},
        {"Invalid Promo Code",
         "Invalid promotion code. Please validate entered code and try again."},
        {"User Already Registered", "User already registered, please enter a different one."},
        {"Promo Code Valid", "Promotion code valid."},
        {"Enter Valid Email", "Please enter valid email!"},
        {"Enter All Fields", "Please enter all fields!"},
        {"Password Minimum Characters", "Password should be at least 6 characters!"},
        {"Enter Same Password", "Please enter the same password!"},
        {"Server Error No Internet Connection",
         "Server error, please check your internet connection."},
        {"User Registration Failure", "Registration failure, please try again."},
        {"User Registration Success", "Registration successful."},
        {"User Registration Error", "Registration error, please try again."},
        {"User Login Error", "Login error, please try again."},
        {"User Login Success", "Login successful."},
    };
    std::vector<Texts> rows;
    for (const auto& [key, en] : english) {
        // The prefix makes the chosen culture visible: "Login successful." becomes "ES Login
        // successful." and "GR Login successful.". A pair added to the list above gets all three
        // cultures from here.
        rows.push_back({key, en, std::string("ES ") + en, std::string("GR ") + en});
    }
    return rows;
}

// The network dialogs' and bet hints' texts, which the game's notifications show; the same
// English text in every culture.
std::vector<Texts> notificationTexts() {
    // The text is copied into three members, while the key is passed on as a bare pointer and so
    // has to be a literal here too.
    auto same = [](const char* key, const std::string& text) {
        return Texts{key, text, text, text};
    };
    return {
        same("noInternetConnection", "Your device has currently\nno internet connection.\n"),
        same("internetConnectionOk", "Your device has currently\ninternet connection.\n"),
        same("betHintOnLevelZero", "Unlocking Game Level 1\nwill unlock your maxBet"),
        same("betHintOnLevelZeroAndPlayerZero",
             "Unlocking Player Level 1\nwill unlock your maxBet"),
        same("internetConnectionOkServerDown", "Network error \n code: 3"),
    };
}

// The free credits' ready notice.
std::vector<Texts> pushNotificationTexts() {
    // The three keys share one stem and differ in their ending, for the notice's title, its body
    // and the label of its action.
    return {
        {"gameLevelFreeCreditsTitle", "Your FREE Credits are ready!",
         "Tus créditos GRATIS te esperan!", "Τα ΔΩΡΕΑΝ κρέδιτά σας είναι έτοιμα!"},
        {"gameLevelFreeCreditsBody",
         "Every 4 hours you may collect free credits based on your game levels!",
         "Cada 4 horas recibirás créditos basado en el nivel de tus juegos!",
         "Κάθε 4 ώρες συλλέγετε δωρεάν κρέδιτα από τα επίπεδα των παιχνιδιών σας!"},
        {"gameLevelFreeCreditsAlertAction", "collect NOW!", "para canjear tus créditos!",
         "συλλέξτε ΤΩΡΑ!"},
    };
}

// The lobby's own texts: the screens' captions and the small popups' headers by kind.
std::vector<Texts> lobbyTexts() {
    // The marks {b}, {s} and {x} are not filled in here, so a translation has to carry the same
    // ones as its English text: "FBF" has {b}{s} after its first line in all three cultures. The
    // "notification" row repeats the texts of error code "0"; to keep them alike, change both.
    return {
        {"progressSafe", "Keep your progress safe", "Mantén tu progreso a salvo",
         "Κρατήστε την πρόοδό σας ασφαλή"},
        {"creditHeader", "VELMORA CASINO - LEVEL , STORE", "VELMORA CASINO - NIVEL , TIENDA",
         "VELMORA CASINO - ΕΠΙΠΕΔΟ , ΚΑΤΑΣΤΗΜΑ"},
        {"loadingText", "LOADING", "CARGANDO", "ΦΟΡΤΩΣΗ"},
        {"nextSpin", "next spin", "próxima tirada", "επόμενος γύρος"},
        {"READY", "READY", "LISTA", "ΕΤΟΙΜΟΙ!"},
        {"comingSoon", "COMING,SOON", "PRONTO,DISPONIBLE", "σύντομα,κοντά σας"},
        {"download", "Downloading", "Descargando", "Λήψη"},
        {"promoCodeInfoValid", "Promo code valid!", "¡Código promocional válido!",
         "Έγκυρος κωδικός προσφοράς!"},
        {"messageRetry", "Loading...", "Cargando...", "Φόρτωση..."},
        {"messageRetryFail", "Network connection error", "Error de conexión de red",
         "Σφάλμα σύνδεσης δικτύου"},
        {"assetsDelay", "Slow connection\nwhile loading assets.",
         "Conexión lenta\nal cargar los recursos.", "Αργή σύνδεση\nκατά τη φόρτωση."},
        {"assetsErrorOnDownload", "Error while downloading assets,\n Please try again.",
         "Error al descargar los recursos,\n Inténtelo de nuevo.",
         "Σφάλμα κατά τη λήψη,\n Δοκιμάστε ξανά."},
        {"notification", sorryEn("there has been\nfailure with connection"),
         sorryEs("ha habido\nun fallo de conexión"), sorryGr("υπήρξε\nαποτυχία σύνδεσης")},
        {"NOFBF", "Earn 50.000!", "¡Gana 50.000!", "Κερδίστε 50.000!"},
        {"FBF",
         "FRIEND DAILY BONUS\n{b}{s}For each friend, member of VeduzivEzodad,\nyou will receive a "
         "1.000 credit bonus",
         "BONO DIARIO DE AMIGOS\n{b}{s}Por cada amigo, miembro de VeduzivEzodad,\nrecibirá un "
         "bono de 1.000 créditos",
         "ΗΜΕΡΗΣΙΟ ΜΠΟΝΟΥΣ ΦΙΛΩΝ\n{b}{s}Για κάθε φίλο, μέλος του VeduzivEzodad,\nθα λάβετε "
         "μπόνους 1.000 μονάδων"},
        {"FBF0Friends",
         "INVITE FRIENDS TO START\nRECEIVING DAILY BONUS{s}For each friend, member of "
         "VeduzivEzodad,\nyou will receive a 1.000 credit bonus",
         "INVITE AMIGOS PARA EMPEZAR\nA RECIBIR EL BONO DIARIO{s}Por cada amigo, miembro de "
         "VeduzivEzodad,\nrecibirá un bono de 1.000 créditos",
         "ΠΡΟΣΚΑΛΕΣΤΕ ΦΙΛΟΥΣ ΓΙΑ ΝΑ\nΛΑΒΕΤΕ ΗΜΕΡΗΣΙΟ ΜΠΟΝΟΥΣ{s}Για κάθε φίλο, μέλος του "
         "VeduzivEzodad,\nθα λάβετε μπόνους 1.000 μονάδων"},
        {"FBFriendsInvited",
         "For each FB-friend playing VeduzivEzodad you earn extra 1.000 credits!\n(max. 50 "
         "friends)",
         "¡Por cada amigo de FB que juegue a VeduzivEzodad gana 1.000 créditos extra!\n(máx. 50 "
         "amigos)",
         "Για κάθε φίλο που παίζει VeduzivEzodad κερδίζετε 1.000 επιπλέον μονάδες!\n(έως 50 "
         "φίλους)"},
        {"REG",
         "Welcome to Velmora casino, enjoy your interstellar gaming experience with {x} credits "
         "you have been awarded",
         "Bienvenido a Velmora casino, disfrute de su experiencia interestelar con los {x} "
         "créditos que ha recibido",
         "Καλώς ήρθατε στο Velmora casino, απολαύστε το διαστρικό παιχνίδι με τις {x} μονάδες "
         "που κερδίσατε"},
    };
}

// The settings and about screens' labels.
std::vector<Texts> appSettingsTexts() {
    // The key "notification" also occurs in the lobby's table with other texts. The two do not
    // clash, because each table becomes its own file.
    return {
        {"notification", "Notifications", "Notificaciones", "Ειδοποιήσεις"},
        {"wofNotification", "Wheel of Fortune\nnotifications",
         "Notificationes de la\nRueda de la Fortuna", "Ειδοποιήσεις Τροχού\n της Τύχης"},
        {"instructions", "Show instructions", "Mostrar instrucciones", "Εμφάνιση Οδηγιών"},
        {"language", "Language", "Idioma", "Γλώσσα"},
        {"lobbySound", "Lobby sounds", "Lobby sonido", "ήχους του Lobby"},
    };
}

// Kept apart from the app settings: a row moved from one table to the other changes the file in
// which its key is found.
std::vector<Texts> gameSettingsTexts() {
    return {
        {"followMe", "'Follow me' reels", "Carrete mímico", "Εφφέ τροχών ‘οι τροχοί σε ακολουθούν"},
        {"soundFx", "Sound Fx", "Efectos de Sonido", "Ηχητικά Εφφέ"},
        {"bgMusic", "Background music", "Música de fondo", "Μουσική Υπόκρουση"},
        {"spin", "Spin & Stop with gestures", "Gestos de 'Gira y Para'",
         "Περιστροφή & Σταμάτημα των τροχών μ΄ένα άγγιγμα"},
    };
}

// Line counts may differ between cultures: the Greek privacy label breaks over two lines where the
// English and Spanish ones take one.
std::vector<Texts> aboutTexts() {
    return {
        {"termsOfUse", "Terms of Use", "Términos de uso", "Όροι χρήσης"},
        {"legal", "Legal Notices", "Términos legales", "Νομικές ανακοινώσεις"},
        {"privacy", "Privacy Policy", "Politica de Privacidad",
         "Πολιτική προστασίας\nπροσωπικών δεδομένων"},
        {"about", "About Us", "Sobre nosotros", "Σχετικά με εμάς"},
    };
}

// The wheel of fortune's guidance column and the coin game's result line.
std::vector<Texts> wheelOfFortuneTexts() {
    // The breaks are set by hand, often one word to a line, and those at the start or end belong
    // to the text. "spinStarted" has three lines in English but seven in Spanish, the first two of
    // them empty. The mark {z} stays in the text like the lobby's marks.
    return {
        {"default", "This is\nyour\ndaily\nSpin!\nBest\nLuck",
         "!Aquí\nestá\nla\nrueda\nde la\nfortuna!",
         "Η σημερινή\nσας\nπροσπάθεια\nγια\nτον\nτροχό\nτης τύχης.\nΚαλή τύχη!"},
        {"welcomeMessage", "Your daily spin is ready!\n    Best Luck!",
         "Su tirada diaria esta lista!\n   ¡Aprovéchala!",
         "Το νέο σας δωρεάν γύρισμα\n    είναι έτοιμο. Καλή τύχη"},
        {"spinError", "Please\nspin\nthe\nwheel\nfaster", "Por favor\ngire\nla\nrueda\nmás\nfuerte",
         "Παρακαλώ\nγυρίστε\nτον\nΤροχό\nγρηγορότερα"},
        {"spinStarted", "Wish\nyou\nluck", "\n\n!Qué\nla\nsuerte\nesté\ncontigo!",
         "\nΚαλή\nεπιτυχία"},
        {"spinFinished", "\nGreat\nWin!\nNext\nSpin\nSoon! :)",
         "!Bien\njugado!\nNos\nvemos\npronto :)\n",
         "Μεγάλη νίκη.\nΕπόμενο\nγύρισμα\nτου\nτροχού\nσύντομα"},
        {"priceCurrency", "credits", "créditos", "μονάδες"},
        {"wrongSpinDirection", "Wrong\nway!\nSpin\nin\nthe\nother\ndirection!",
         "¡Sentido\nerróneo!\n¡Gire\nen el\notro\nsentido!",
         "Λάθος φορά!\nΓυρίστε\nτον\nΤροχό\nπρος την\nάλλη\nκατεύθυνση!"},
        {"bonusMultiplierGame", "GREAT WIN:    {z} CREDITS", "GREAT WIN:    {z} CREDITS",
         "GREAT WIN:    {z} CREDITS"},
    };
}

std::vector<Texts> facebookProfileTexts() {
    // "nickname" is the same word three times, since writeTable has no fallback to English: a
    // member left empty would be written as an empty string.
    return {
        {"achievements", "ACHIEVEMENTS", "LOGROS", "ΕΠΙΤΕΥΓΜΑΤΑ"},
        {"bestWin", "BIGGEST WIN YET", "MEJOR GANANCIA", "ΤΟ ΜΕΓΑΛΥΤΕΡΟ ΠΟΣΟ ΠΟΥ ΚΕΡΔΙΣΕΣ"},
        {"won", "won", "ganaste", "κέρδισες"},
        {"lastLogin", "Last login", "Últ. sesión", "Τελευταία Σύνδεση"},
        {"level", "PLAYER LEVEL", "NIVEL DE JUGADOR", "PLAYER ΕΠΙΠΕΔΟ"},
        {"signOut", "Sign Out", "Salir", "Αποσύνδεση"},
        {"askHelp", "Ask for Help", "Pedir ayuda", "Ζήτα Βοήθεια"},
        {"sendGift", "Send gift", "Enviar Regalo", "Στείλε Δώρο"},
        {"inviteFriends", "Invite friends from Facebook", "Invitar amigos de Facebook",
         "Προσκάλεσε φίλους από το Facebook"},
        {"loading", "Loading...,please wait", "Cargando...,espere por favor",
         "Φορτώνει...,Παρακαλώ περιμένετε"},
        {"nickname", "NICKNAME", "NICKNAME", "NICKNAME"},
    };
}

// Turns the rows into one JSON object and writes it. A key given twice keeps the place of its
// first row but takes the texts of the last, without any warning, so keys must be unique within a
// table.
void writeTable(const std::filesystem::path& file, const std::vector<Texts>& rows) {
    // The ordered type keeps the order of the rows, where plain json would sort the keys. Starting
    // from object() makes an empty table come out as {} and not as null.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const Texts& row : rows) {
        // The library reads a list of pairs that each begin with a string as an object, not as an
        // array of arrays. The row "won" becomes {"en-GB": "won", "es-ES": "ganaste", "gr-GR":
        // "κέρδισες"}.
        table[row.key] = {{"en-GB", row.en}, {"es-ES", row.es}, {"gr-GR", row.gr}};
    }
    // dump(2) indents by two spaces, escapes the line breaks inside a text and leaves Greek
    // letters as UTF-8. It throws on invalid UTF-8, and does so before writeText is called.
    writeText(file, table.dump(2) + "\n");
}

}  // namespace

// An exception from one table leaves the earlier files in place and the later ones unwritten. The
// folder need not exist, as writeText creates it. The names must stay clear of en-GB.json and
// de-DE.json, which writeLobby puts into the same folder.
void writeCultureTexts(const std::filesystem::path& dir) {
    writeTable(dir / "errorCodeMessages.json", errorCodeTexts());
    writeTable(dir / "registrationStatusMessages.json", registrationStatusTexts());
    writeTable(dir / "lobby.json", lobbyTexts());
    writeTable(dir / "notificationMessages.json", notificationTexts());
    writeTable(dir / "pushNotifications.json", pushNotificationTexts());
    writeTable(dir / "appSettingsView.json", appSettingsTexts());
    writeTable(dir / "gameSettingsView.json", gameSettingsTexts());
    writeTable(dir / "aboutView.json", aboutTexts());
    writeTable(dir / "wheelOfFortune.json", wheelOfFortuneTexts());
    writeTable(dir / "facebookProfile.json", facebookProfileTexts());
}

}  // namespace assetgen
