/*
 * Tests the general helpers of FuncionesVarias, NEEDED1 and FuncionesAbstractas: messages, SQL
 * quoting, window placement, text functions, field set-up and desktop actions. Functions that
 * return a value are mostly compared against tables of rows, while side effects are read from Qt's
 * own state or from hooks. Messages are read from GanchoMensajes, and opened addresses reach a URL
 * handler that PruebaEscritorio installs. Each class is registered with ZOLM_PRUEBA right after
 * its definition, and the moc file is included at the end because the Q_OBJECT classes live in a
 * source file.
 */
#include "Pruebas.h"

#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/FuncionesAbstractas.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

using namespace Plataforma;

class PruebaMensajesYComillas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mostrarMensaje()
    {
        // With the text alone, the defaults are the title "Atención", the critical icon and a
        // single OK button; the next call replaces only the icon.
        FuncionesVarias::MostrarMensaje("Falta la agencia");
        FuncionesVarias::MostrarMensaje("Listo", vb::vbInformation);
        // The number and the description are joined as "13 - No coinciden los tipos" under a fixed
        // heading, with CR LF breaks that the comparison checks exactly.
        FuncionesVarias::MostrarErrorInesperado(13, "No coinciden los tipos");
        const auto& m = GanchoMensajes::Mostrados();
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[0].titulo, QString("Atención"));
        QCOMPARE(m[0].icono, vb::vbCritical);
        QCOMPARE(m[0].botones, vb::vbOKOnly);
        QCOMPARE(m[1].titulo, QString("Atención"));
        QCOMPARE(m[1].icono, vb::vbInformation);
        QCOMPARE(m[2].texto, QString("Ha ocurrido el siguiente error: \r\n\r\n13 - No coinciden los tipos"));
        QCOMPARE(m[2].icono, vb::vbCritical);
    }

    void entreComillas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("literal");
        QTest::newRow("simple") << "abc" << "'abc'";
        QTest::newRow("vacio") << "" << "''";
        QTest::newRow("O'Higgins") << "O'Higgins" << "'O''Higgins'";
        // Every quote is doubled and the result wrapped in two more: two quotes become four, plus
        // two makes six.
        QTest::newRow("solo comillas") << "''" << "''''''";
    }
    void entreComillas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, literal);
        QCOMPARE(FuncionesVarias::EntreComillas(texto), literal);
        // Both functions must give the same literal for every row.
        QCOMPARE(FuncionesVarias::EntreComillas2(texto), literal);
    }
};
ZOLM_PRUEBA(PruebaMensajesYComillas)

class PruebaVentanas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void centrar_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::newRow("chica") << 300 << 200;
        // An odd size usually leaves a half pixel, which integer division drops: in an area 1920
        // wide, (1920 - 301) / 2 is 809.
        QTest::newRow("impar") << 301 << 201;
        // -1 is a marker, not a size: centrar() replaces it with the screen area less one pixel on
        // each side.
        QTest::newRow("un pixel menos que el area") << -1 << -1;
        // A window larger than the area is still centred, so its corner falls outside: in an area
        // 1920 wide the offset is (1920 - 5000) / 2 = -1540.
        QTest::newRow("mas grande que el area") << 5000 << 4000;
    }
    void centrar()
    {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (ancho < 0) {
            ancho = area.width() - 1;
            alto = area.height() - 1;
        }
        QWidget w;
        w.resize(ancho, alto);
        // The available area may not start at 0,0, for instance beside a task bar, so the expected
        // position adds its left and top.
        FuncionesVarias::CentrarFormulario(&w);
        QCOMPARE(w.size(), QSize(ancho, alto));
        QCOMPARE(w.pos(), QPoint(area.left() + (area.width() - ancho) / 2, area.top() + (area.height() - alto) / 2));
        // One spare pixel halves to 0, so the window must sit exactly on the corner of the area.
        if (ancho == area.width() - 1)
            QCOMPARE(w.pos(), area.topLeft());
    }

    void centrarConTamanoFijoYEstadoNormal()
    {
        QWidget w;
        w.resize(100, 100);
        // The window starts maximized because centring must first bring it back to the normal
        // state; the minimized case below checks the same without the fixed size.
        w.setWindowState(Qt::WindowMaximized);
        FuncionesVarias::CentrarFormulario(&w, true);
        QCOMPARE(w.windowState(), Qt::WindowNoState);
        const qreal dpiX = w.screen()->logicalDotsPerInchX(), dpiY = w.screen()->logicalDotsPerInchY();
        // The fixed size is given in twips, 1440 to the inch, and converted with the screen's
        // logical resolution: at 96 dots per inch, 9600 * 96 / 1440 = 640 and 7200 * 96 / 1440 =
        // 480.
        QCOMPARE(w.size(), QSize(qRound(9600 * dpiX / 1440), qRound(7200 * dpiY / 1440)));
        w.setWindowState(Qt::WindowMinimized);
        FuncionesVarias::CentrarFormulario(&w);
        QCOMPARE(w.windowState(), Qt::WindowNoState);
    }

    void empresaAlTitulo()
    {
        QWidget w;
        w.setWindowTitle("Servicios en Venta");
        FuncionesVarias::AgregarEmpresaAlTitulo(&w, "ZOL");
        // The second call is deliberate: the suffix is added each time, with no check for one
        // already there, so a caller must call it once per title.
        FuncionesVarias::AgregarEmpresaAlTitulo(&w, "ZOL");
        QCOMPARE(w.windowTitle(), QString("Servicios en Venta - Empresa ZOL - Empresa ZOL"));
    }
};
ZOLM_PRUEBA(PruebaVentanas)

class PruebaTextos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void espaciosYAlfanumericos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("contieneEspacios");
        QTest::addColumn<bool>("alfanumerico");
        QTest::addColumn<bool>("alfanumericoConBlancos");
        // Outer blanks are ignored by both functions; only a blank between characters counts.
        QTest::newRow("blancos alrededor") << " AB " << false << true << true;
        QTest::newRow("blanco dentro") << "A B" << true << false << true;
        QTest::newRow("enie") << QString("Ñandú") << false << false << false;
        // The ñ passes as a letter but accented vowels do not: "ñandu 12" is accepted once blanks
        // are allowed, while "Ñandú" above fails for its ú.
        QTest::newRow("enie sin acento") << QString("ñandu 12") << true << false << true;
        QTest::newRow("acento") << QString("Avión") << false << false << false;
        QTest::newRow("signo") << "AB-1" << false << false << false;
        // An empty text counts as alphanumeric, so a caller that needs a value must check for that
        // separately.
        QTest::newRow("vacio") << "" << false << true << true;
        // A tab is neither trimmed nor taken as a blank: the text holds no spaces, yet it fails as
        // alphanumeric even with blanks allowed.
        QTest::newRow("tabulador") << "\tA" << false << false << false;
    }
    void espaciosYAlfanumericos()
    {
        QFETCH(QString, texto);
        QFETCH(bool, contieneEspacios);
        QFETCH(bool, alfanumerico);
        QFETCH(bool, alfanumericoConBlancos);
        QCOMPARE(FuncionesVarias::ContieneEspacios(texto), contieneEspacios);
        QCOMPARE(FuncionesVarias::EsAlfanumerico(texto, false), alfanumerico);
        QCOMPARE(FuncionesVarias::EsAlfanumerico(texto, true), alfanumericoConBlancos);
    }

    void reemplazarTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QString>("reemplazo");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("esperado");
        // After the three texts come the start position counted from 1, the maximum number of
        // replacements, with -1 for no limit, and the mode, 0 for exact case and 1 to ignore it.
        QTest::newRow("ampersands") << "A & B & C" << "&" << "&amp;" << 1 << -1 << 0 << "A &amp; B &amp; C";
        // An empty search text returns the input unchanged; it would otherwise match at every
        // position.
        QTest::newRow("buscado vacio") << "abc" << "" << "x" << 1 << -1 << 0 << "abc";
        QTest::newRow("igual al reemplazo") << "abc" << "b" << "b" << 1 << -1 << 0 << "abc";
        QTest::newRow("cantidad") << "aaaa" << "a" << "b" << 1 << 2 << 0 << "bbaa";
        // The part before the start is kept in the result, unlike Replace in Visual Basic, which
        // drops it: from position 2, "a-a-a" gives "a-x-x" and not "-x-x".
        QTest::newRow("desde posicion") << "a-a-a" << "a" << "x" << 2 << -1 << 0 << "a-x-x";
        QTest::newRow("sin mayusculas") << "Mensaje MENSAJE" << "mensaje" << "M" << 1 << -1 << 1 << "M M";
        QTest::newRow("exacto") << "Mensaje MENSAJE" << "mensaje" << "M" << 1 << -1 << 0 << "Mensaje MENSAJE";
        // Replaced text is not searched again: each "<" becomes "<<" once, giving four. Rescanning
        // it would never end.
        QTest::newRow("reemplazo que contiene lo buscado") << "<<" << "<" << "<<" << 1 << -1 << 0 << "<<<<";
    }
    void reemplazarTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(QString, reemplazo);
        QFETCH(int, inicio);
        QFETCH(int, cantidad);
        QFETCH(int, modo);
        QFETCH(QString, esperado);
        QCOMPARE(FuncionesVarias::ReemplazarTexto(texto, buscado, reemplazo, inicio, cantidad, modo), esperado);
    }

    void textoAleatorio()
    {
        const QString a = FuncionesVarias::TextoAleatorio(20), b = FuncionesVarias::TextoAleatorio(20);
        // The anchors and the exact count make this check the length as well as the alphabet.
        QVERIFY(QRegularExpression("^[A-Z]{20}$").match(a).hasMatch());
        QVERIFY(a != b); // two calls in the same second still differ
        QCOMPARE(FuncionesVarias::TextoAleatorio(0), QString());
    }

    void teclaMayuscula_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("esperado");
        QTest::newRow("enie") << 0xF1 << 0xD1;
        QTest::newRow("a acentuada") << 0xE1 << 0xC1;
        QTest::newRow("letra") << int('q') << int('Q');
        QTest::newRow("digito") << int('7') << int('7');
        // The capital of the micro sign is the Greek letter U+039C, which the code page lacks, so
        // the code comes back unchanged.
        QTest::newRow("mu sin mayuscula en la pagina") << 0xB5 << 0xB5;
        // The result is the Unicode value of Ÿ, 0x178, so it can exceed one byte; a caller must
        // not narrow it to a char.
        QTest::newRow("y con dieresis") << 0xFF << 0x178;
    }
    void teclaMayuscula()
    {
        QFETCH(int, codigo);
        QFETCH(int, esperado);
        QCOMPARE(NEEDED1::TeclaMayuscula(codigo), esperado);
    }

    void quitarEnter_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("en el medio") << "ab\ncd" << "abcd";
        QTest::newRow("al final") << " ab \n" << " ab ";
        QTest::newRow("al principio") << "\ncd " << "cd ";
        // One call removes only the first break, so "a\nb\nc" keeps its second one.
        QTest::newRow("solo el primero") << "a\nb\nc" << "ab\nc";
        QTest::newRow("sin salto") << "abc" << "abc";
    }
    void quitarEnter()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QPlainTextEdit campo(texto);
        // The field is edited in place. A new QPlainTextEdit has its caret at 0, which is why 0 is
        // the expected position when nothing was removed.
        NEEDED1::QuitarEnter(&campo);
        QCOMPARE(campo.toPlainText(), esperado);
        // With a break removed the caret goes to the end; without one nothing changes.
        QCOMPARE(campo.textCursor().position(), texto == esperado ? 0 : int(esperado.size()));
    }

    void nombreDiaSemana_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("corto");
        QTest::addColumn<QString>("largo");
        QTest::newRow("domingo") << "15/09/2024" << "Dom" << "Domingo";
        QTest::newRow("miercoles") << "18/09/2024" << "Mié" << "Miércoles";
        // Day and month may lack leading zeros, and the day comes first: read the other way round,
        // 7/9/2024 would be 9 July, a Tuesday.
        QTest::newRow("sabado sin ceros") << "7/9/2024" << "Sáb" << "Sábado";
        // A date that does not exist gives an empty name; it is not rolled over into March.
        QTest::newRow("no existe") << "31/02/2020" << "" << "";
        QTest::newRow("no es fecha") << "hoy" << "" << "";
    }
    void nombreDiaSemana()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, corto);
        QFETCH(QString, largo);
        QCOMPARE(NEEDED1::NombreDiaSemana(fecha, true), corto);
        QCOMPARE(NEEDED1::NombreDiaSemana(fecha, false), largo);
    }

    void funcionesAbstractasVacias()
    {
        // These functions report nothing done: false or an empty text, whatever is passed.
        QVERIFY(!FuncionesAbstractas::CrearPasajero() && !FuncionesAbstractas::CrearPasajero2());
        QVERIFY(FuncionesAbstractas::ValidarPais().isEmpty() && FuncionesAbstractas::ValidarPais2().isEmpty());
        QCOMPARE(FuncionesAbstractas::ObtenerTexto(QVariant(5)), QString());
    }
};
ZOLM_PRUEBA(PruebaTextos)

class PruebaConfiguracionCampos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texto()
    {
        fpText campo;
        NEEDED1::ConfigurarTexto(&campo, false);
        QCOMPARE(campo.CaracteresRechazados(), QString("~'"));
        QVERIFY(!campo.Mayusculas());
        // The same field is set up again on purpose: the blank joins the rejected characters and
        // the set is rebuilt, not appended to the earlier one.
        NEEDED1::ConfigurarTexto(&campo, true, true);
        QCOMPARE(campo.CaracteresRechazados(), QString("~' "));
        QVERIFY(campo.Mayusculas());
    }

    void numericos()
    {
        fpCurrency moneda;
        // Four decimals and no thousands separator are set first, so the result proves that the
        // set-up overrides earlier settings: 1234567.891 shows as $1,234,567.89.
        moneda.SetDecimales(4);
        moneda.SetMiles(false);
        NEEDED1::ConfigurarMoneda(&moneda);
        QVERIFY(moneda.SetValue("1234567.891"));
        QCOMPARE(moneda.text(), QString("$1,234,567.89"));

        fpDoubleSingle decimal;
        NEEDED1::ConfigurarDecimal(&decimal);
        QVERIFY(decimal.SetValue("1234.5"));
        QCOMPARE(decimal.text(), QString("1,234.50"));

        fpLongInteger entero;
        // A value is left in the field to show that the set-up clears it to 0.
        entero.SetValor(77);
        FuncionesVarias::ConfigurarEntero(&entero);
        QCOMPARE(entero.Valor(), 0);
        QVERIFY(entero.SetValue("1234567"));
        QCOMPARE(entero.text(), QString("1,234,567"));
    }

    void fecha()
    {
        fpDateTime campo;
        // The field starts with a time format and a value, so the checks prove that both are
        // replaced: the value is emptied and the format becomes a date.
        campo.SetFormato("HH:mm");
        campo.SetValue("10:00");
        FuncionesVarias::ConfigurarFecha(&campo);
        QVERIFY(campo.Vacio());
        QCOMPARE(campo.text(), QString());
        QCOMPARE(campo.Formato(), QString("dd/MM/yyyy"));
        QCOMPARE(campo.Minimo(), QDate(1900, 1, 1));
        QCOMPARE(campo.Maximo(), QDate(2049, 12, 31));
        QCOMPARE(campo.NombresDiasCortos.first(), QString("Dom"));
        // The day lists start on Sunday at index 0, so index 3 is Wednesday.
        QCOMPARE(campo.NombresDiasLargos.at(3), QString("Miércoles"));
        // The month lists start with January at index 0, so index 8 is September, in the spelling
        // without p.
        QCOMPARE(campo.NombresMesesCortos.at(8), QString("Set"));
        QCOMPARE(campo.NombresMesesLargos.at(8), QString("Setiembre"));
        QCOMPARE(campo.font().pointSize(), 8);
    }
};
ZOLM_PRUEBA(PruebaConfiguracionCampos)

class PruebaEscritorio : public QObject {
    Q_OBJECT
    QList<QUrl> m_abiertas;
public Q_SLOTS:
    // Qt calls this slot by its name, so it must stay a slot with one QUrl argument. It is public
    // because Qt Test runs private slots as tests.
    void Abrir(const QUrl& url) { m_abiertas << url; }
private Q_SLOTS:
    void initTestCase()
    {
        // Addresses with these schemes now go to Abrir instead of to a browser or viewer, so the
        // tests see what would have been opened.
        for (const char* esquema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(esquema, this, "Abrir");
    }
    void cleanupTestCase()
    {
        // The handlers are global to the process and point at this object, so they are removed
        // before it is destroyed.
        for (const char* esquema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(esquema);
    }
    // Qt Test calls this before each test function and each data row, so the counts below cover a
    // single row.
    void init() { m_abiertas.clear(); }

    void paginaWeb_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("abierta"); // empty: refused
        QTest::newRow("sin esquema") << "www.zolm.com.ar/ayuda" << "http://www.zolm.com.ar/ayuda";
        QTest::newRow("https en mayusculas") << "HTTPS://zolm.com.ar/?a=1" << "https://zolm.com.ar/?a=1";
        QTest::newRow("http") << "http://zolm.com.ar" << "http://zolm.com.ar";
        // Starting with "http" is not enough; the scheme must be exactly http or https.
        QTest::newRow("otro esquema que empieza con http") << "httpx://zolm.com.ar" << "";
        QTest::newRow("sin servidor") << "http://" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
    }
    void paginaWeb()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, abierta);
        QCOMPARE(FuncionesVarias::AbrirPaginaWeb(direccion), !abierta.isEmpty());
        // The return value alone would not show it: this proves that a refused address never
        // reaches the handler.
        QCOMPARE(m_abiertas.size(), abierta.isEmpty() ? 0 : 1);
        if (!abierta.isEmpty())
            QCOMPARE(m_abiertas.first(), QUrl(abierta));
    }

    void abrirArchivo()
    {
        FuncionesVarias::AbrirArchivo(false, "/tmp/Lista 12.pdf");
        // The path contains a blank; fromLocalFile builds the file URL that the handler must
        // receive, so the path must not be passed on as plain text.
        QCOMPARE(m_abiertas, QList<QUrl>{QUrl::fromLocalFile("/tmp/Lista 12.pdf")});
    }

    void enviarTecla()
    {
        QWidget ventana;
        auto* capa = new QVBoxLayout(&ventana);
        auto* a = new QLineEdit("uno", &ventana);
        auto* b = new QLineEdit("dos", &ventana);
        auto* c = new QLineEdit("tres", &ventana);
        for (auto* e : {a, b, c})
            capa->addWidget(e);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        // The keys act on the focused widget, so the starting focus is fixed before the first one.
        a->setFocus();
        FuncionesVarias::EnviarTecla("{TAB}");
        QCOMPARE(QApplication::focusWidget(), b);
        // Key names are matched whatever their case.
        FuncionesVarias::EnviarTecla("{Tab}");
        QCOMPARE(QApplication::focusWidget(), c);
        // Position 4 is the end of "tres"; the caret must be away from 0 for HOME to have a
        // visible effect.
        c->setCursorPosition(4);
        FuncionesVarias::EnviarTecla("{HOME}");
        QCOMPARE(c->cursorPosition(), 0);
        c->end(false);
        FuncionesVarias::EnviarTecla("{home}");
        QCOMPARE(c->cursorPosition(), 0);
        // A single character in braces is typed as itself. The caret is at 0 after HOME, so the
        // minus goes in front.
        FuncionesVarias::EnviarTecla("{-}");
        QCOMPARE(c->text(), QString("-tres"));
        // Neither {ENTER} nor a bare letter without braces has an effect here: the focus and the
        // text stay as they were.
        FuncionesVarias::EnviarTecla("{ENTER}");
        FuncionesVarias::EnviarTecla("x");
        QCOMPARE(QApplication::focusWidget(), c);
        QCOMPARE(c->text(), QString("-tres"));
    }

    void cursor()
    {
        FuncionesVarias::CambiarCursor(32649);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        FuncionesVarias::CambiarCursor(32514);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // This code removes the override altogether. Two cursors were set before it, and
        // overrideCursor() is null only when Qt's stack is empty, so neither may be left on it.
        FuncionesVarias::CambiarCursor(32512);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void comboPrimero()
    {
        QComboBox combo;
        // An empty combo has nothing to select; the call must leave the index at -1.
        FuncionesVarias::ComboSeleccionarPrimero(&combo);
        QCOMPARE(combo.currentIndex(), -1);
        combo.addItems({"A Uno", "B Dos"});
        // Adding items to an empty combo already selects the first, so the second is chosen to
        // make the call do something.
        combo.setCurrentIndex(1);
        FuncionesVarias::ComboSeleccionarPrimero(&combo);
        QCOMPARE(combo.currentIndex(), 0);
    }
};
ZOLM_PRUEBA(PruebaEscritorio)
#include "tst_FuncionesVarias.moc"
