// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's dialogs: "Nuova lezione", its proposals, a choice read back and
// the choices it refuses; the QR code of the students' address, read back
// from its picture as a phone reads it.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>

#include "Banco.h"
#include "Cartella.h"
#include "ui/lezione/CodiceQR.h"
#include "ui/lezione/NuovaLezione.h"

namespace sim {

char* toString(const TSceltaLezione& s) {
    const QString testo =
        QStringLiteral("esercizio=%1 squadra=%2 vista=%3 ritmo=%4 timer=%5 posti=%9 indirizzo=%6:%7 cartella=%8")
            .arg(s.fileEsercizio.value_or(QStringLiteral("(parametri attuali)")))
            .arg(s.dimensioneSquadra)
            .arg(static_cast<int>(s.vista))
            .arg(static_cast<int>(s.ritmo))
            .arg(s.timer)
            .arg(s.indirizzo.toString())
            .arg(s.porta)
            .arg(s.cartella)
            .arg(s.posti);
    return qstrdup(qPrintable(testo));
}

namespace {

// 25 bytes long, which at error correction level M takes a version 2 code of 25 x 25 modules; the
// sides in ilCodiceQR_data are picked around that size.
const QString indirizzo = QStringLiteral("http://192.168.1.20:8470/");

template <class T>
T* in(QWidget* finestra, const char* nome) {
    // Searches the whole tree below the window, and gives null when no child has both this name
    // and this type.
    return finestra->findChild<T*>(QLatin1String(nome));
}

/// Types into an edit box or a spin box as a user does: select, then type.
void scrivi(QWidget* campo, const QString& testo) {
    campo->setFocus();
    // The old content is selected so that the first key replaces it. A field is one kind or the
    // other, so only one of the two casts succeeds.
    if (auto* e = qobject_cast<QLineEdit*>(campo)) e->selectAll();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(campo)) s->selectAll();
    // An empty text sends no key at all, so the field then keeps what it held.
    QTest::keyClicks(campo, testo);
}

void scegli(QWidget* finestra, const char* nome, const QString& voce) {
    auto* scelte = in<QComboBox>(finestra, nome);
    // A label that isn't in the list gives index -1, which leaves the box with no choice; a
    // changed wording thus shows up in the comparison of the choice.
    scelte->setCurrentIndex(scelte->findText(voce));
}

QPushButton* creaLezione(QWidget* finestra) {
    // Found by its standard role and not by its label, which iValoriPredefiniti checks separately.
    return finestra->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

/// Where the students reach the host unless the teacher says otherwise.
QHostAddress primoIPv4DiRete() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // The first match counts, so the dialog must go through the addresses in the same order to
        // propose the same one. A machine with no network falls back on loopback.
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

/// A QR code read back from its picture, through the square its black
/// modules span: the first row and column always hold some.
class CodiceLetto {
public:
    // `moduli` must not be zero, as it divides the width below; ilCodiceQR checks the module count
    // before it builds a reader.
    CodiceLetto(const QImage& figura, int moduli) : figura_(figura), moduli_(moduli) {
        for (int y = 0; y < figura.height(); ++y) {
            for (int x = 0; x < figura.width(); ++x) {
                // The union with a null rectangle is the other rectangle, so the first black pixel
                // starts the area and the later ones stretch it.
                if (nero(x, y)) area_ |= QRect(x, y, 1, 1);
            }
        }
        // Exact only if the black area is a whole number of modules wide, which ilCodiceQR checks
        // afterwards: 300 pixels over 25 modules give 12.
        pixel_ = area_.width() / moduli;
    }
    const QRect& area() const { return area_; }
    int pixel() const { return pixel_; }
    bool scuro(int riga, int colonna) const {
        // Samples the middle of the module: at 10 pixels per module, column 3 is read 3 * 10 + 5 =
        // 35 pixels from the area's left edge.
        return nero(area_.left() + colonna * pixel_ + pixel_ / 2, area_.top() + riga * pixel_ + pixel_ / 2);
    }
    /// Every pixel black or white, every module of one colour throughout.
    bool moduliInteri() const {
        for (int y = 0; y < figura_.height(); ++y) {
            for (int x = 0; x < figura_.width(); ++x) {
                const QRgb p = figura_.pixel(x, y);
                // Rules out smoothed edges, whose greys the threshold in nero() would otherwise
                // hide.
                if (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255)) return false;
                // Compares each pixel with the middle of its own module. Outside the area there is
                // nothing to compare, since the area was built to hold every black pixel.
                if (area_.contains(x, y) &&
                    nero(x, y) != scuro((y - area_.top()) / pixel_, (x - area_.left()) / pixel_))
                    return false;
            }
        }
        return true;
    }
    /// A finder pattern's 7 x 7 modules from (riga, colonna): black ring,
    /// white ring, black 3 x 3 core.
    bool cercatore(int riga, int colonna) const {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                // Distance from the centre in square rings: 0 and 1 are the core, 2 the white
                // ring, 3 the black border. So (0, 0) gives 3 and is black, (1, 1) gives 2 and is
                // white.
                const int anello = std::max(std::abs(r - 3), std::abs(c - 3));
                if (scuro(riga + r, colonna + c) != (anello != 2)) return false;
            }
        }
        return true;
    }
    /// The five bits of the format information (error correction level,
    /// then mask), as a reader finds them beside the finders: none unless
    /// both copies agree and their check bits hold.
    std::optional<int> formato() const {
        const int n = moduli_;
        int primo = 0, secondo = 0;
        // Bit 0 is the lowest. The first copy goes down column 8 and then left along row 8,
        // stepping over row 6 and column 6, which belong to the timing patterns.
        for (int i = 0; i < 15; ++i) {
            const bool a = i <= 5   ? scuro(i, 8)
                           : i == 6 ? scuro(7, 8)
                           : i == 7 ? scuro(8, 8)
                           : i == 8 ? scuro(8, 7)
                                    : scuro(8, 14 - i);
            // The second copy is split: bits 0 to 7 run leftwards from the right end of row 8,
            // bits 8 to 14 down column 8 to the last row. With 25 modules, bit 8 is at row 18 and
            // bit 14 at row 24.
            const bool b = i < 8 ? scuro(8, n - 1 - i) : scuro(n - 15 + i, 8);
            primo |= a << i;
            secondo |= b << i;
        }
        if (primo != secondo || !scuro(n - 8, 8)) return std::nullopt;  // and the module always black
        // Removes the fixed mask that the QR standard lays over the format bits. For level M and
        // mask 5 the modules hold 0x40CE, which becomes 0x14DC: data 00101, check bits 0x0DC.
        const int bits = primo ^ 0x5412;
        int resto = bits >> 10;
        // Division by the standard's generator, one bit a turn: when bit 9 is set, the shift
        // carries it to bit 10 and the XOR clears it, so the remainder stays within ten bits.
        // Starting from 5 it ends at 0x0DC, matching the example above.
        for (int i = 0; i < 10; ++i) resto = (resto << 1) ^ ((resto >> 9) * 0x537);
        if ((((bits >> 10) << 10) | resto) != bits) return std::nullopt;
        // The level is in the upper two of the five bits and the mask in the lower three, hence
        // the caller's shift by 3.
        return bits >> 10;
    }

private:
    // Halfway threshold on the grey value; moduliInteri() is what insists on pure black and white.
    bool nero(int x, int y) const { return qGray(figura_.pixel(x, y)) < 128; }

    QImage figura_;
    int moduli_;
    QRect area_;
    int pixel_ = 0;
};

bool tuttaDiUnColore(const QImage& figura) {
    // Brings widget grabs and pictures to one opaque format, so that the pixels compare by colour
    // alone.
    const QImage f = figura.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
            if (f.pixel(x, y) != f.pixel(0, 0)) return false;
        }
    }
    return true;
}

}  // namespace

class NuovaLezioneTest : public QObject {
    Q_OBJECT

    TCartellaProvvisoria cartella_;
    // Must stay below `cartella_`: members are initialised in order of declaration, and this one
    // reads the folder's path.
    QString radice_ = QString::fromStdString(cartella_.percorso());

private slots:
    /// The folders and files that the choices name.
    void initTestCase() {
        // A failure in this slot keeps all the test functions from running, so none of them meets
        // a half-made folder.
        QVERIFY(preparaAspetto());
        QDir radice(radice_);
        // mkdir also returns false for a folder that already exists, so the scratch folder has to
        // start empty.
        for (const char* c : {"conLezione", "vuota", "solaLettura"}) QVERIFY(radice.mkdir(QLatin1String(c)));
        // Opened and closed without a write, the files stay empty; the cases rely on their names
        // and presence only.
        for (const char* f : {"conLezione/lezione.sqlite", "unFile", "esercizio.simesercizio"}) {
            QFile file(radice.filePath(QLatin1String(f)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Owner may list and enter the folder but not create anything in it, which the two
        // read-only refusals need.
        QVERIFY(
            QFile::setPermissions(radice.filePath(QStringLiteral("solaLettura")), QFile::ReadOwner | QFile::ExeOwner));
    }

    void iValoriPredefiniti() {
        // The path goes through `lezioni`, which is never created, so the dialog has to tidy it as
        // text, without asking the disk.
        TNuovaLezione d(nullptr, radice_ + QStringLiteral("/lezioni/../lezione"));
        // The fields not set here keep the struct's own defaults, so the dialog's first proposals
        // must agree with those.
        TSceltaLezione attesa;
        attesa.indirizzo = primoIPv4DiRete();
        attesa.cartella = radice_ + QStringLiteral("/lezione");
        QCOMPARE(d.scelta(), attesa);
        QCOMPARE(in<QSpinBox>(&d, "timer")->text(), QStringLiteral("nessuno"));
        QVERIFY(!in<QLineEdit>(&d, "fileEsercizio")->isEnabled());
        QCOMPARE(d.windowTitle(), QStringLiteral("Nuova lezione"));
        QCOMPARE(creaLezione(&d)->text(), QStringLiteral("Crea lezione"));
        QVERIFY(d.sizeHint().width() < 1000 && d.sizeHint().height() < 700);  // room for the frame at 1024 x 768
    }

    // Every address of the machine, IPv4 first, the loopback one marked,
    // then every interface at once.
    void gliIndirizzi() {
        TNuovaLezione d(nullptr, radice_);
        auto* scelte = in<QComboBox>(&d, "indirizzo");
        QList<QHostAddress> indirizzi;
        QStringList testi;
        for (int i = 0; i < scelte->count(); ++i) {
            indirizzi << scelte->itemData(i).value<QHostAddress>();
            testi << scelte->itemText(i);
        }
        // Taking the last item off both lists checks its place and keeps them in step; what
        // remains is the single addresses.
        QCOMPARE(testi.takeLast(), QStringLiteral("Tutte le interfacce"));
        QCOMPARE(indirizzi.takeLast(), QHostAddress(QHostAddress::Any));
        QVERIFY(testi.contains(QStringLiteral("127.0.0.1 (solo questo computer)")));
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) QVERIFY(indirizzi.contains(a));
        // True when no IPv4 address follows one of another kind, and so also on a machine that has
        // IPv4 alone.
        QVERIFY(std::is_partitioned(indirizzi.begin(), indirizzi.end(), [](const QHostAddress& a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol;
        }));
    }

    // Tab visits the controls as they stand, top to bottom.
    void ilGiroDelFuoco() {
        TNuovaLezione d(nullptr, radice_);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(in<QRadioButton>(&d, "daFile"), Qt::LeftButton);
        QStringList nomi;
        for (QWidget* w : giroDelFuoco())
            nomi << (w->objectName().isEmpty() ? w->property("text").toString() : w->objectName());
        QCOMPARE(nomi, (QStringList{"daFile", "fileEsercizio", "sfogliaEsercizio", "squadra", "vista", "ritmo", "timer",
                                    "posti", "indirizzo", "porta", "cartella", "sfogliaCartella", "Crea lezione", "Annulla"}));
    }

    void unaSceltaRiletta_data() {
        QTest::addColumn<QString>("voceSquadra");
        QTest::addColumn<int>("squadra");
        QTest::addColumn<QString>("voceVista");
        QTest::addColumn<VistaLezione>("vista");
        QTest::addColumn<QString>("voceRitmo");
        QTest::addColumn<RitmoLezione>("ritmo");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("posti");
        QTest::addColumn<QString>("voceIndirizzo");
        QTest::addColumn<QHostAddress>("indirizzo");
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("daFile");
        QTest::addColumn<QString>("cartella");  // in the scratch folder

        const QString tutta = QStringLiteral("Tutta la catena"), propria = QStringLiteral("Solo i propri siti");
        const QString insieme = QStringLiteral("Insieme: il giorno lo dà il docente");
        const QString libero = QStringLiteral("Libero: ogni squadra gioca appena ha gli ordini");
        const QString locale = QStringLiteral("127.0.0.1 (solo questo computer)");
        const QHostAddress questo(QHostAddress::LocalHost);
        QTest::newRow("uno, tutta la catena, insieme, da un file, in una cartella da creare")
            << "1: ciascuno gioca tutta la catena" << 1 << tutta << VistaLezione::Tutta << insieme
            << RitmoLezione::Insieme << 90 << 30 << "Tutte le interfacce" << QHostAddress(QHostAddress::Any) << 1024 << true
            << "nuova/lezione";
        QTest::newRow("due, i propri siti, libero, parametri attuali, in una cartella vuota")
            << "2: magazzino; negozi" << 2 << propria << VistaLezione::Propria << libero << RitmoLezione::Libero << 0
            << 120 << locale << questo << 65535 << false << "vuota";
        QTest::newRow("quattro, tutta la catena, libero")
            << "4: un ruolo ciascuno" << 4 << tutta << VistaLezione::Tutta << libero << RitmoLezione::Libero << 3600
            << 10000 << locale << questo << 8471 << true << "vuota";
    }

    // Chosen as a user chooses, and read back once "Crea lezione" accepts it.
    void unaSceltaRiletta() {
        QFETCH(QString, voceSquadra);
        QFETCH(QString, voceVista);
        QFETCH(QString, voceRitmo);
        QFETCH(QString, voceIndirizzo);
        QFETCH(bool, daFile);
        TSceltaLezione attesa;
        if (daFile) attesa.fileEsercizio = radice_ + QStringLiteral("/esercizio.simesercizio");
        QFETCH(int, squadra);
        attesa.dimensioneSquadra = squadra;
        QFETCH(VistaLezione, vista);
        attesa.vista = vista;
        QFETCH(RitmoLezione, ritmo);
        attesa.ritmo = ritmo;
        QFETCH(int, timer);
        attesa.timer = timer;
        QFETCH(int, posti);
        attesa.posti = posti;
        QFETCH(QHostAddress, indirizzo);
        attesa.indirizzo = indirizzo;
        QFETCH(int, porta);
        attesa.porta = static_cast<quint16>(porta);
        QFETCH(QString, cartella);
        attesa.cartella = radice_ + QLatin1Char('/') + cartella;

        TNuovaLezione d(nullptr, radice_ + QStringLiteral("/proposta"));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        if (daFile) {
            QTest::mouseClick(in<QRadioButton>(&d, "daFile"), Qt::LeftButton);
            scrivi(in<QLineEdit>(&d, "fileEsercizio"), *attesa.fileEsercizio);
        }
        scegli(&d, "squadra", voceSquadra);
        scegli(&d, "vista", voceVista);
        scegli(&d, "ritmo", voceRitmo);
        scegli(&d, "indirizzo", voceIndirizzo);
        scrivi(in<QSpinBox>(&d, "timer"), QString::number(timer));
        scrivi(in<QSpinBox>(&d, "posti"), QString::number(posti));
        scrivi(in<QSpinBox>(&d, "porta"), QString::number(porta));
        scrivi(in<QLineEdit>(&d, "cartella"), attesa.cartella);
        QTest::mouseClick(creaLezione(&d), Qt::LeftButton);
        QCOMPARE(d.result(), QDialog::Accepted);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.scelta(), attesa);
    }

    void laSceltaPrecedente_data() {
        QTest::addColumn<QHostAddress>("indirizzo");
        QTest::addColumn<QHostAddress>("proposto");
        const QHostAddress questo(QHostAddress::LocalHost), tutte(QHostAddress::Any);
        QTest::newRow("un indirizzo della macchina") << questo << questo;
        QTest::newRow("tutte le interfacce") << tutte << tutte;
        // This address is in a block reserved for documentation, so no machine should have it, and
        // the proposal falls back on the first network address.
        QTest::newRow("un indirizzo che la macchina non ha più")
            << QHostAddress(QStringLiteral("203.0.113.7")) << primoIPv4DiRete();
    }

    // The teacher's last choice proposed again, but for the folder, which
    // holds that lesson.
    void laSceltaPrecedente() {
        QFETCH(QHostAddress, indirizzo);
        QFETCH(QHostAddress, proposto);
        const TSceltaLezione precedente{QStringLiteral("/esercizi/prova.simesercizio"),
                                        2,
                                        VistaLezione::Tutta,
                                        RitmoLezione::Insieme,
                                        120,
                                        45,
                                        indirizzo,
                                        9999,
                                        QStringLiteral("/lezioni/prima")};
        TNuovaLezione d(nullptr, QStringLiteral("/lezioni/seconda"), precedente);
        TSceltaLezione attesa = precedente;
        attesa.indirizzo = proposto;
        attesa.cartella = QStringLiteral("/lezioni/seconda");
        QCOMPARE(d.scelta(), attesa);
        QVERIFY(in<QLineEdit>(&d, "fileEsercizio")->isEnabled());
    }

    void iRifiuti_data() {
        QTest::addColumn<bool>("daFile");
        QTest::addColumn<QString>("esercizio");
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("campo");  // that takes the focus
        // `%1` stands for the scratch folder in the exercise, the folder and the reason alike;
        // iRifiuti fills it in, and a text without it comes through unchanged.
        const auto rifiuto = [](const char* caso, bool daFile, const char* esercizio, const char* cartella,
                                const QString& motivo, const char* campo) {
            QTest::newRow(caso) << daFile << QString::fromUtf8(esercizio) << QString::fromUtf8(cartella) << motivo
                                << QString::fromUtf8(campo);
        };
        const QString altra = QStringLiteral(": scegline un'altra.");
        rifiuto("nessuna cartella", false, "", "", "Scegli la cartella in cui tenere la lezione.", "cartella");
        rifiuto("una cartella con una lezione", false, "", "%1/conLezione",
                "La cartella contiene già una lezione: per continuarla usa «Aula» > «Riprendi lezione...».",
                "cartella");
        rifiuto("un file", false, "", "%1/unFile", "«%1/unFile» non è una cartella" + altra, "cartella");
        rifiuto("dentro un file", false, "", "%1/unFile/nuova",
                "La cartella «%1/unFile/nuova» non si può creare" + altra, "cartella");
        rifiuto("in sola lettura", false, "", "%1/solaLettura",
                "Nella cartella «%1/solaLettura» non si può scrivere" + altra, "cartella");
        rifiuto("dentro una in sola lettura", false, "", "%1/solaLettura/nuova",
                "La cartella «%1/solaLettura/nuova» non si può creare" + altra, "cartella");
        // The folder here is a good one, so the missing exercise is the only ground for refusal.
        rifiuto("nessun esercizio", true, "", "%1/nuova",
                "Scegli il file di esercizio, oppure gioca la lezione con i parametri attuali.", "fileEsercizio");
        // Both fields are wrong; expecting the exercise's message pins down that it is checked
        // first.
        rifiuto("un esercizio che non c'è, prima della cartella", true, "%1/manca.simesercizio", "%1/conLezione",
                "Il file di esercizio «%1/manca.simesercizio» non esiste.", "fileEsercizio");
    }

    // The dialog stays open and says why; the focus goes where to fix it.
    void iRifiuti() {
        QFETCH(bool, daFile);
        QFETCH(QString, esercizio);
        QFETCH(QString, cartella);
        QFETCH(QString, motivo);
        QFETCH(QString, campo);
        // Permissions don't bind root, who could write in the folder and would get no refusal;
        // only the rows that name it are skipped.
        if (cartella.contains(QStringLiteral("solaLettura")) && QFileInfo(radice_ + "/solaLettura").isWritable())
            QSKIP("the user writes in any folder (root)");
        // Declared before the dialog and so destroyed after it: an early return from a failed
        // check still has any modal window closed.
        prova::TGuardia guardia;
        TNuovaLezione d(nullptr, cartella.arg(radice_));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        if (daFile) {
            QTest::mouseClick(in<QRadioButton>(&d, "daFile"), Qt::LeftButton);
            scrivi(in<QLineEdit>(&d, "fileEsercizio"), esercizio.arg(radice_));
        }
        QString detto;
        // Has to be queued before the click: the message box runs its own event loop inside it,
        // and `detto` is compared as soon as the click returns.
        quandoCEUnMessaggio(&detto);
        QTest::mouseClick(creaLezione(&d), Qt::LeftButton);
        QCOMPARE(detto, motivo.arg(radice_));
        QVERIFY(d.isVisible());
        // Rejected is also the value of a dialog not yet answered, so this shows that nothing was
        // accepted, and the line above that the dialog is still open.
        QCOMPARE(d.result(), QDialog::Rejected);
        // Retried, because the focus may come back only some events after the message box closes.
        QTRY_COMPARE(QApplication::focusWidget(), in<QWidget>(&d, qPrintable(campo)));
    }

    // "Sfoglia..." fills the exercise's path, among exercises only, and the folder's.
    void sfoglia() {
        prova::TGuardia guardia;
        TNuovaLezione d(nullptr, QString());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(in<QRadioButton>(&d, "daFile"), Qt::LeftButton);
        const QString esercizio = radice_ + QStringLiteral("/esercizio.simesercizio");
        // Filled by reference while the file dialog is open, and compared after it has closed.
        QStringList filtri;
        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         filtri = static_cast<QFileDialog*>(w)->nameFilters();
                         scriviNelDialogo(w, esercizio);
                     });
        QTest::mouseClick(in<QPushButton>(&d, "sfogliaEsercizio"), Qt::LeftButton);
        QTRY_COMPARE(in<QLineEdit>(&d, "fileEsercizio")->text(), esercizio);
        // The whole list is compared, so an added "all files" filter would fail here.
        QCOMPARE(filtri, QStringList{QStringLiteral("Esercizi (*.simesercizio)")});
        quandoCEUnDialogo(radice_ + QStringLiteral("/vuota"));
        QTest::mouseClick(in<QPushButton>(&d, "sfogliaCartella"), Qt::LeftButton);
        QTRY_COMPARE(in<QLineEdit>(&d, "cartella")->text(), radice_ + QStringLiteral("/vuota"));
    }

    void ilCodiceQR_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("lato");
        // Four modules of quiet zone on each side make 25 + 8 = 33 across, so 330 gives exactly 10
        // pixels per module, 401 gives 12 with 5 left over, and 97 gives 2 with 31 left over.
        QTest::newRow("un indirizzo, lato multiplo dei moduli") << indirizzo << 330;
        QTest::newRow("un indirizzo, con pixel in più da dividere") << indirizzo << 401;
        QTest::newRow("due pixel per modulo") << indirizzo << 97;
        QTest::newRow("un indirizzo IPv6 lungo") << "http://[fd12:3456:789a:1::1234]:65535/" << 256;
    }

    // As large as the picture allows, whole pixels per module, centred in
    // its quiet zone, the finders where a reader looks for them and the
    // error correction level M in the format information.
    void ilCodiceQR() {
        QFETCH(QString, testo);
        QFETCH(int, lato);
        TCodiceQR codice;
        codice.setTesto(testo);
        const int n = codice.moduli();
        // A QR code's side is 17 + 4 x version, so 21 is the smallest and 25 is version 2.
        QVERIFY(n >= 21 && (n - 17) % 4 == 0);
        const QImage figura = codice.immagine(lato);
        QCOMPARE(figura.size(), QSize(lato, lato));
        const CodiceLetto letto(figura, n);
        const int pixel = letto.pixel();
        QCOMPARE(pixel, lato / (n + 8));
        QCOMPARE(letto.area().size(), QSize(n * pixel, n * pixel));
        // QRect::right() and bottom() are the last pixels inside, hence the `- 1` to count those
        // beyond.
        const QMargins zona(letto.area().left(), letto.area().top(), lato - 1 - letto.area().right(),
                            lato - 1 - letto.area().bottom());
        QVERIFY(std::min({zona.left(), zona.top(), zona.right(), zona.bottom()}) >= 4 * pixel);
        // An odd remainder can't be split evenly: side 401 less 300 of code leaves 101, that is 50
        // and 51, both above the 48 required.
        QVERIFY(std::abs(zona.left() - zona.right()) <= 1 && std::abs(zona.top() - zona.bottom()) <= 1);
        QVERIFY(letto.moduliInteri());
        QVERIFY(letto.cercatore(0, 0) && letto.cercatore(0, n - 7) && letto.cercatore(n - 7, 0));
        // Only three corners carry a finder; that is how a reader tells which way up the code is.
        QVERIFY(!letto.cercatore(n - 7, n - 7));
        const std::optional<int> formato = letto.formato();
        QVERIFY(formato);
        QCOMPARE(*formato >> 3, 0b00);  // level M
    }

    // The widget shows the picture of its shorter side, centred, and keeps square.
    void ilCodiceNelWidget() {
        TCodiceQR codice;
        codice.setTesto(indirizzo);
        codice.resize(300, 200);
        QVERIFY(codice.hasHeightForWidth());
        QCOMPARE(codice.heightForWidth(300), 300);
        QCOMPARE(codice.minimumSizeHint().width(), codice.minimumSizeHint().height());
        // Room for at least two pixels per module, quiet zone included: 66 for 25 modules.
        QVERIFY(codice.minimumSizeHint().width() >= 2 * (codice.moduli() + 8));
        // QImage's equality also compares formats, so the grab is converted first.
        const QImage schermo = codice.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The shorter side is 200, so the picture starts at (300 - 200) / 2 = 50 from the left and
        // fills the height.
        QCOMPARE(schermo.copy(50, 0, 200, 200), codice.immagine(200));
    }

    void unTestoSenzaCodice_data() {
        QTest::addColumn<QString>("testo");
        QTest::newRow("vuoto") << QString();
        // 4000 bytes exceed what the largest QR code holds at any level, while 2000 would still
        // fit at level M: the length must be counted in bytes, not characters.
        QTest::newRow("troppo lungo") << QString(2000, QChar(0x00e8));  // two bytes each in UTF-8
        // An encoder that stopped at the NUL would draw the code of the address alone; no code at
        // all is expected.
        QTest::newRow("con un NUL") << indirizzo + QChar(0) + QStringLiteral("x");
    }

    // Nothing shown, after a code that was.
    void unTestoSenzaCodice() {
        QFETCH(QString, testo);
        TCodiceQR codice;
        codice.resize(150, 150);
        // A valid code comes first, so that a picture or module count left over from it would be
        // caught below.
        codice.setTesto(indirizzo);
        QVERIFY(!tuttaDiUnColore(codice.grab().toImage()));
        codice.setTesto(testo);
        QCOMPARE(codice.moduli(), 0);
        // The text is kept as given even though it has no code.
        QCOMPARE(codice.testo(), testo);
        QVERIFY(tuttaDiUnColore(codice.grab().toImage()));
        const QImage figura = codice.immagine(120);
        // The picture still has the size asked for and is plain white, so a caller need not treat
        // it as a special case.
        QCOMPARE(figura.size(), QSize(120, 120));
        QVERIFY(tuttaDiUnColore(figura) && figura.pixel(0, 0) == qRgb(255, 255, 255));
    }
};

}  // namespace sim

// Creates the QApplication that the widgets need before it runs the slots.
QTEST_MAIN(sim::NuovaLezioneTest)
#include "NuovaLezioneTest.moc"
