// The number fields and the grid's number cells typed as a user types them:
// a click into the field, the keys, and Tab, a click or a button to leave.
// What is typed replaces what the field held, the decimal point goes to the
// decimals, and a value past a bound is refused whole on leaving, with a
// message naming the bound, the typed text and the focus kept.
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/SalidaCampo.h"
#include "platform/fpCurrency.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

namespace {
namespace tst_CamposTecleadosInterno {

// A dialog with the field under test, a second field, a button that counts
// its clicks (the default one, "&Grabar"), a tool button that takes no focus
// and a grid with a currency column whose maximum is 2,500.00.
struct Formulario {
    QDialog ventana;
    CampoNumerico* campo = nullptr;
    QLineEdit* otro;
    QPushButton* grabar;
    QToolButton* herramienta;
    vaSpread* grilla;
    int clics = 0;
    // The focus events the other controls were sent.
    QStringList focos;

    explicit Formulario(const QString& tipo)
    {
        if (tipo == QLatin1String("moneda"))
            campo = new fpCurrency(&ventana);
        else if (tipo == QLatin1String("decimal"))
            campo = new fpDoubleSingle(&ventana);
        else
            campo = new fpLongInteger(&ventana);
        campo->setObjectName(QStringLiteral("campo"));
        otro = new QLineEdit(&ventana);
        otro->setObjectName(QStringLiteral("otro"));
        grabar = new QPushButton(QStringLiteral("&Grabar"), &ventana);
        grabar->setObjectName(QStringLiteral("grabar"));
        grabar->setDefault(true);
        herramienta = new QToolButton(&ventana);
        herramienta->setText(QStringLiteral("..."));
        grilla = new vaSpread(&ventana);
        grilla->SetMaxCols(2);
        grilla->SetMaxRows(3);
        grilla->Celdas(1, 1, 1, 3).SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2).SetTypeFloatMin(0)
            .SetTypeFloatMax(2500);
        grilla->Celdas(2, 1, 2, 3).SetCellType(TipoCelda::Entero).SetTypeFloatMin(1).SetTypeFloatMax(1440);
        grilla->SetText(1, 1, QStringLiteral("100.00"));
        auto* capa = new QVBoxLayout(&ventana);
        for (QWidget* w : std::initializer_list<QWidget*>{campo, otro, grabar, herramienta, grilla})
            capa->addWidget(w);
        QObject::connect(grabar, &QPushButton::clicked, &ventana, [this] { ++clics; });
        QObject::connect(herramienta, &QToolButton::clicked, &ventana, [this] { ++clics; });
        ventana.resize(400, 400);
        for (QWidget* w : std::initializer_list<QWidget*>{otro, grabar})
            w->installEventFilter(&espia);
    }

    struct Espia : QObject {
        Formulario* f;
        explicit Espia(Formulario* formulario) : f(formulario) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                f->focos << o->objectName() + (e->type() == QEvent::FocusIn ? QStringLiteral(" in") : QStringLiteral(" out"));
            return false;
        }
    } espia{this};
};

// Steps of a row: "<Home>", "<End>", "<Tab>" are keys, anything else is typed.
bool Hacer(const QStringList& pasos)
{
    for (const QString& paso : pasos) {
        const bool ok = paso == QLatin1String("<Home>") ? Usuario::Tecla(QKeySequence(Qt::Key_Home))
                      : paso == QLatin1String("<End>")  ? Usuario::Tecla(QKeySequence(Qt::Key_End))
                      : paso == QLatin1String("<Tab>")  ? Usuario::Tab()
                                                        : Usuario::Teclear(paso);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace tst_CamposTecleadosInterno
} // namespace

class PruebaCamposTecleados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // entrada: "clic" enters the field with the mouse (at its left end, as
    // Usuario::Escribir does), "tab" by Tab from the field above it.
    void loTecleadoReemplaza_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("moneda vacía, un clic") << "moneda" << "0" << "clic" << QStringList{"1234.56"} << "1234.56" << "$1,234.56";
        QTest::newRow("moneda con importe, un clic") << "moneda" << "12.5" << "clic" << QStringList{"7"} << "7" << "$7.00";
        QTest::newRow("moneda, por Tab") << "moneda" << "99" << "tab" << QStringList{"1500"} << "1500" << "$1,500.00";
        QTest::newRow("decimal vacío, un clic") << "decimal" << "0" << "clic" << QStringList{"45.5"} << "45.5" << "45.50";
        QTest::newRow("entero, un clic") << "entero" << "8" << "clic" << QStringList{"1234"} << "1234" << "1,234";
        // The caret before "12.00": the point goes past the one there is, the decimals are typed over.
        QTest::newRow("el punto va a los decimales") << "moneda" << "12" << "tab" << QStringList{"<Home>", ".75"} << "12.75"
                                                     << "$12.75";
        QTest::newRow("el punto con los decimales escritos") << "decimal" << "3.1" << "tab" << QStringList{"<End>", ".9"}
                                                             << "3.9" << "3.90";
        QTest::newRow("el punto que falta se escribe") << "moneda" << "0" << "clic" << QStringList{"25", ".", "5"} << "25.5"
                                                       << "$25.50";
        // The comma is the fields' thousands separator, typed or not.
        QTest::newRow("con separador de miles") << "moneda" << "0" << "clic" << QStringList{"1,234.56"} << "1234.56"
                                                << "$1,234.56";
        QTest::newRow("entero con separador de miles") << "entero" << "0" << "clic" << QStringList{"12,500"} << "12500"
                                                       << "12,500";
    }
    void loTecleadoReemplaza()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, inicial);
        QFETCH(QString, entrada);
        QFETCH(QStringList, pasos);
        QFETCH(QString, valor);
        QFETCH(QString, mostrado);
        tst_CamposTecleadosInterno::Formulario f(tipo);
        QVERIFY(f.campo->SetValue(inicial));
        QVERIFY(Usuario::Mostrar(&f.ventana));
        if (entrada == QLatin1String("clic")) {
            QVERIFY(Usuario::Clic(f.otro));
            QVERIFY(Usuario::Clic(f.campo, QPoint(3, f.campo->height() / 2)));
        } else {
            QVERIFY(Usuario::Clic(f.otro));
            QVERIFY(Usuario::TabAtras());
        }
        QVERIFY(f.campo->hasFocus());
        QCOMPARE(f.campo->selectedText(), f.campo->text());
        QVERIFY(tst_CamposTecleadosInterno::Hacer(pasos));
        QCOMPARE(f.campo->Value(), valor);   // current while typing
        QVERIFY(Usuario::Tab());
        QCOMPARE(f.campo->text(), mostrado);
        QCOMPARE(f.campo->Value(), valor);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // Both sides of each bound, left by Tab, a click on another field, on a
    // button (which must not act), on a tool button that takes no focus, by
    // the button's letter and by Enter (the default button).
    void fueraDeRangoSeRechazaAlSalir_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("mensaje");   // empty: accepted
        const QString cerca = QStringLiteral("El valor no puede superar $1,500.00.");
        QTest::newRow("moneda en el máximo") << "moneda" << 0.0 << 1500.0 << "1500" << "tab" << "";
        QTest::newRow("moneda un centavo más, Tab") << "moneda" << 0.0 << 1500.0 << "1500.01" << "tab" << cerca;
        QTest::newRow("moneda 2000, clic en otro campo") << "moneda" << 0.0 << 1500.0 << "2000" << "otro" << cerca;
        QTest::newRow("moneda 2000, clic en el botón") << "moneda" << 0.0 << 1500.0 << "2000" << "boton" << cerca;
        QTest::newRow("moneda 2000, botón sin foco") << "moneda" << 0.0 << 1500.0 << "2000" << "herramienta" << cerca;
        QTest::newRow("moneda 2000, Alt+G") << "moneda" << 0.0 << 1500.0 << "2000" << "letra" << cerca;
        QTest::newRow("moneda 2000, Enter") << "moneda" << 0.0 << 1500.0 << "2000" << "enter" << cerca;
        QTest::newRow("moneda 3000 de 2,500.00 pendientes") << "moneda" << 0.0 << 2500.0 << "3000" << "boton"
                                                            << "El valor no puede superar $2,500.00.";
        QTest::newRow("moneda en cero") << "moneda" << 0.0 << 1500.0 << "0" << "boton" << "";
        QTest::newRow("moneda negativa") << "moneda" << 0.0 << 1500.0 << "-5" << "tab"
                                         << "El valor no puede ser menor que $0.00.";
        QTest::newRow("porcentaje 100") << "decimal" << 0.0 << 100.0 << "100" << "tab" << "";
        QTest::newRow("porcentaje 150") << "decimal" << 0.0 << 100.0 << "150" << "otro" << "El valor no puede superar 100.00.";
        QTest::newRow("porcentaje 100.01") << "decimal" << 0.0 << 100.0 << "100.01" << "tab"
                                           << "El valor no puede superar 100.00.";
        QTest::newRow("entero 9999") << "entero" << 0.0 << 9999.0 << "9999" << "tab" << "";
        QTest::newRow("entero 10000") << "entero" << 0.0 << 9999.0 << "10000" << "boton" << "El valor no puede superar 9,999.";
        QTest::newRow("entero bajo un mínimo de 1") << "entero" << 1.0 << 30.0 << "0" << "tab"
                                                    << "El valor no puede ser menor que 1.";
        QTest::newRow("entero de 32 bits") << "entero" << -1e12 << 1e12 << "2147483647" << "tab" << "";
        QTest::newRow("entero pasado de 32 bits") << "entero" << -1e12 << 1e12 << "2147483648" << "tab"
                                                  << "El valor no puede superar 2,147,483,647.";
    }
    void fueraDeRangoSeRechazaAlSalir()
    {
        QFETCH(QString, tipo);
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(QString, tecleado);
        QFETCH(QString, salida);
        QFETCH(QString, mensaje);
        tst_CamposTecleadosInterno::Formulario f(tipo);
        f.campo->SetRango(minimo, maximo);
        QVERIFY(Usuario::Mostrar(&f.ventana));
        QVERIFY(Usuario::Escribir(f.campo, tecleado));
        QCOMPARE(f.campo->text(), tecleado);   // nothing refused while typing
        f.focos.clear();
        const bool ok = salida == QLatin1String("tab")           ? Usuario::Tab()
                      : salida == QLatin1String("otro")          ? Usuario::Clic(f.otro)
                      : salida == QLatin1String("boton")         ? Usuario::Pulsar(f.grabar)
                      : salida == QLatin1String("herramienta")   ? Usuario::Clic(f.herramienta)
                      : salida == QLatin1String("letra")         ? Usuario::PulsarConLetra(f.grabar)
                                                                 : Usuario::Tecla(QKeySequence(Qt::Key_Return));
        QVERIFY(ok);
        if (mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            QVERIFY(!f.campo->hasFocus());
            QCOMPARE(f.campo->Value(), tecleado);
            QCOMPARE(f.clics, salida == QLatin1String("boton") ? 1 : 0);
            return;
        }
        QCOMPARE(f.clics, 0);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The control the user went to never had the focus, so it hears nothing of it.
        QCOMPARE(f.focos, QStringList());
        QVERIFY(!f.grabar->isDown());
        QVERIFY(f.campo->hasFocus());
        QCOMPARE(f.campo->text(), tecleado);
        QCOMPARE(f.campo->selectedText(), tecleado);
        // Typed again within the bound, the field is left.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Teclear(QString::number(maximo > 1e11 ? 0 : maximo, 'f', 0)));
        QVERIFY(Usuario::Pulsar(f.grabar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(f.clics, 1);
        QVERIFY(f.grabar->hasFocus());
    }

    // Escape and the close box still cancel a window whose field holds a refused value.
    void fueraDeRangoNoImpideCerrar()
    {
        tst_CamposTecleadosInterno::Formulario f(QStringLiteral("moneda"));
        f.campo->SetRango(0, 1500);
        QVERIFY(Usuario::Mostrar(&f.ventana));
        QVERIFY(Usuario::Escribir(f.campo, QStringLiteral("2000")));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QVERIFY(!f.ventana.isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The grid's number cells: the typed text replaces the cell's, a value
    // past the cell's bounds keeps its editor with the text typed and the
    // cell as it was, left by Enter, Tab or a click on another cell.
    void celdaFueraDeRangoSeRechazaAlSalir_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("moneda en el máximo") << 1 << "2500" << "Return" << "";
        QTest::newRow("moneda un centavo más") << 1 << "2500.01" << "Return" << "El valor no puede superar $2,500.00.";
        QTest::newRow("moneda 3000 con Tab") << 1 << "3000" << "Tab" << "El valor no puede superar $2,500.00.";
        QTest::newRow("moneda 3000, clic en otra celda") << 1 << "3000" << "clic" << "El valor no puede superar $2,500.00.";
        QTest::newRow("moneda, el punto a los decimales") << 1 << "12.3.4" << "Return" << "";
        QTest::newRow("minutos 1440") << 2 << "1440" << "Return" << "";
        QTest::newRow("minutos 1441") << 2 << "1441" << "clic" << "El valor no puede superar 1,440.";
        QTest::newRow("minutos 0 bajo el mínimo") << 2 << "0" << "Return" << "El valor no puede ser menor que 1.";
    }
    void celdaFueraDeRangoSeRechazaAlSalir()
    {
        QFETCH(int, col);
        QFETCH(QString, tecleado);
        QFETCH(QString, fin);
        QFETCH(QString, mensaje);
        tst_CamposTecleadosInterno::Formulario f(QStringLiteral("moneda"));
        f.grilla->SetText(2, 1, QStringLiteral("30"));
        const QString antes = f.grilla->GetText(col, 1);
        QVERIFY(Usuario::Mostrar(&f.ventana));
        QVERIFY(Usuario::ClicCelda(f.grilla, col, 1));
        QVERIFY(Usuario::Teclear(tecleado));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        const bool ok = fin == QLatin1String("clic") ? Usuario::ClicCelda(f.grilla, col, 3)
                                                    : Usuario::Tecla(QKeySequence(fin));
        QVERIFY(ok);
        if (mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            const QString esperado = tecleado == QLatin1String("12.3.4") ? QStringLiteral("12.4") : tecleado;
            QCOMPARE(f.grilla->GetText(col, 1), esperado);
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), tecleado);
        QCOMPARE(f.grilla->GetText(col, 1), antes);
        QCOMPARE(f.grilla->ActiveRow(), 1);
        // Escape drops the edit: the cell keeps its value.
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QCOMPARE(f.grilla->GetText(col, 1), antes);
        QVERIFY(f.ventana.isVisible());
    }

    // A combo's leave handler that shows a message (an unknown company, as
    // the crew assignment's): the click on a button that left the combo,
    // whose release the message took, leaves the button drawn up and acts no
    // further; the next click acts.
    void unMensajeAlSalirNoDejaElBotonHundido()
    {
        Plataforma::SalidaCampo::Vigilar();   // as every window does when made
        tst_CamposTecleadosInterno::Formulario f(QStringLiteral("entero"));
        auto* combo = new CuadroCombo(&f.ventana);
        combo->setEditable(true);
        f.ventana.layout()->addWidget(combo);
        QObject::connect(combo, &CuadroCombo::LostFocus, &f.ventana, [combo] {
            if (combo->currentText() == QLatin1String("XXX"))
                Plataforma::MsgBox(QStringLiteral("Debe seleccionar una empresa válida"), vb::vbCritical, QStringLiteral("Atención"));
        });
        QVERIFY(Usuario::Mostrar(&f.ventana));
        QVERIFY(Usuario::Escribir(combo->lineEdit(), QStringLiteral("XXX")));
        // The message shown for real, and closed by its button.
        int mensajes = 0;
        QTimer cierre;
        cierre.setInterval(1);
        QObject::connect(&cierre, &QTimer::timeout, &f.ventana, [&mensajes] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++mensajes;
                caja->buttons().constFirst()->click();
            }
        });
        Plataforma::GanchoMensajes::Activar(false);
        cierre.start();
        const bool pulsado = Usuario::Pulsar(f.grabar);
        cierre.stop();
        Plataforma::GanchoMensajes::Activar(true);
        QVERIFY(pulsado);
        QCOMPARE(mensajes, 1);
        QVERIFY(!f.grabar->isDown());
        QCOMPARE(f.clics, 0);
        QVERIFY(Usuario::Pulsar(f.grabar));
        QCOMPARE(f.clics, 1);
        QVERIFY(!f.grabar->isDown());
    }

    // A button's letter pressed while a field holds what the user typed
    // leaves the field as a click on the button does: the field's own leave
    // rule (a combo that empties a code of no item, a field that writes its
    // text in capitals when it is left) runs first and the button then acts
    // on what the rule left; a rule that shows a message ends the letter;
    // the window's cancel ("&Volver") leaves without the rule.
    void unaLetraDejaElCampoComoUnClic_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("visto");   // the field's text when the button acted; "-" it did not act
        QTest::addColumn<int>("mensajes");
        QTest::newRow("combo, un código de la lista") << "combo" << "ZOL" << "grabar" << "ZOL" << 0;
        QTest::newRow("combo, un código de ninguno") << "combo" << "abc" << "grabar" << "" << 0;
        QTest::newRow("combo, la regla avisa") << "combo" << "XXX" << "grabar" << "-" << 1;
        QTest::newRow("texto que se completa al salir") << "texto" << "abc" << "grabar" << "ABC" << 0;
        QTest::newRow("Volver no revisa el combo") << "combo" << "XXX" << "volver" << "XXX" << 0;
    }
    void unaLetraDejaElCampoComoUnClic()
    {
        QFETCH(QString, campo);
        QFETCH(QString, tecleado);
        QFETCH(QString, boton);
        QFETCH(QString, visto);
        QFETCH(int, mensajes);
        Plataforma::SalidaCampo::Vigilar();   // as every window does when made
        QDialog ventana;
        auto* combo = new CuadroCombo(&ventana);
        combo->addItems({QStringLiteral("ZOL Zolm Bus"), QStringLiteral("RPA Rápido Pampeano")});
        combo->setEditText(QString());
        auto* texto = new QLineEdit(&ventana);
        auto* grabar = new QPushButton(QStringLiteral("&Grabar"), &ventana);
        auto* volver = new QPushButton(QStringLiteral("&Volver"), &ventana);
        auto* capa = new QVBoxLayout(&ventana);
        for (QWidget* w : std::initializer_list<QWidget*>{combo, texto, grabar, volver})
            capa->addWidget(w);
        QObject::connect(combo, &CuadroCombo::LostFocus, &ventana, [combo] {
            if (combo->currentText() == QLatin1String("XXX"))
                Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
            else if (CuadroCombo::BuscarCodigo(combo, combo->currentText()) < 0)
                combo->setEditText(QString());
        });
        QObject::connect(texto, &QLineEdit::editingFinished, &ventana, [texto] { texto->setText(texto->text().toUpper()); });
        QWidget* const escrito = campo == QLatin1String("combo") ? static_cast<QWidget*>(combo->lineEdit()) : texto;
        QStringList vistos;
        for (QPushButton* b : {grabar, volver})
            QObject::connect(b, &QPushButton::clicked, &ventana, [&vistos, escrito] {
                vistos << (qobject_cast<QLineEdit*>(escrito) ? qobject_cast<QLineEdit*>(escrito)->text() : QString());
            });
        QVERIFY(Usuario::Mostrar(&ventana));
        QVERIFY(Usuario::Escribir(escrito, tecleado));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::PulsarConLetra(boton == QLatin1String("volver") ? volver : grabar));
        QCOMPARE(vistos, visto == QLatin1String("-") ? QStringList() : QStringList{visto});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().size(), mensajes);
    }
};
ZOLM_PRUEBA(PruebaCamposTecleados)

#include "tst_CamposTecleados.moc"
