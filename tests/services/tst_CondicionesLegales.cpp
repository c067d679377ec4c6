// The legal conditions of the tickets: the list by company, the editor in
// its three modes, the counter's colours at 7,199, 7,200 and 7,600
// characters and its blink at 8,000, the questions before an empty save and
// before losing a change, the list only read without the modification right
// (and the server refusing a user without it), and the text found again.
#include "Pruebas.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "services/texts/CuadroTexto.h"
#include "services/texts/frmBoletosRutinasCondicionesLegales.h"
#include "services/texts/frmBoletosRutinasCondicionesLegalesABM.h"
#include "ui/ColorWindows.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace CondicionesPrueba {

// Fijar comes before Cargar, so company and operation type are already set when the list loads.
// With "M" the list leaves cmdModificar enabled; with "C" it leaves only the consultation. The
// caller owns the form, which is loaded but not shown.
std::unique_ptr<frmBoletosRutinasCondicionesLegales> AbrirLista(const QString& tipo = "M")
{
    auto v = std::make_unique<frmBoletosRutinasCondicionesLegales>();
    v->Fijar("Empresa", "ZOL Zolm Bus").Fijar("TipoDeOperacion", tipo);
    v->Cargar();
    return v;
}

// Walks the rows from 1 and returns the first match, or 0 when the company is not listed. The
// space added to the code makes it match whole: "ZOL" finds "ZOL Zolm Bus" but would pass over a
// company coded "ZOLX". A cell without a value reads as an empty string and so never matches.
int Fila(const vaSpread* g, const QString& empresa)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (FuncionesVarias::GrillaDatoLeer(g, QStringLiteral("Empresa"), f).value_or(QString()).startsWith(empresa + " "))
            return f;
    return 0;
}

// Opens the editor without going through the list, so whatever the list checks before opening it
// does not apply here. Mode and company must be set before Cargar. The editor is not shown: a test
// that looks at isVisible has to call show first.
std::unique_ptr<frmBoletosRutinasCondicionesLegalesABM> AbrirEditor(int tipo, const QString& empresa)
{
    auto e = std::make_unique<frmBoletosRutinasCondicionesLegalesABM>();
    e->TipoOperacion = tipo;
    e->Empresa = empresa;
    e->Cargar();
    return e;
}

QColor Tinta(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Reads the table directly, so a check does not depend on what the form believes it saved. campo
// is pasted into the SELECT as it comes, which lets a caller pass an expression such as
// AltaUsuario || '|' || Texto as well as a column name.
QString Guardado(const SesionTablero& s, const QString& empresa, const QString& campo = "Texto")
{
    return s.Valor("SELECT " + campo + " FROM BoletosCondicionesLegales WHERE Empresa = '" + empresa + "'");
}

} // namespace CondicionesPrueba
} // namespace

namespace Cl = CondicionesPrueba;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Every test declares its SesionTablero before its forms; locals are destroyed in
// reverse order, so that session outlives them. Q_OBJECT in a .cpp file is why the file ends by
// including its own moc output.
class PruebaCondicionesLegales : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Follows one text all the way round: list, editor, table, list again, and then a new list and
    // editor in consultation.
    void modificarLasDeZolYVolverAVerlas()
    {
        SesionTablero s;
        auto v = Cl::AbrirLista();
        QVERIFY(v->cmdModificar->isEnabled());
        const int zol = Cl::Fila(v->grCondicionesLegales, "ZOL");
        // RPA has to be listed too, although it has no text yet: the list is the way to add one.
        QVERIFY(zol > 0 && Cl::Fila(v->grCondicionesLegales, "RPA") > 0);
        v->grCondicionesLegales->SetActiveCell(1, zol);
        const QString antes = Cl::Guardado(s, "ZOL");
        QString titulo, contador;
        // The script must be registered before the click, because the click opens the editor
        // modally and returns only once it has closed. What the script captures by reference is
        // compared after that.
        Plataforma::GanchoModal::Guionar("frmBoletosRutinasCondicionesLegalesABM", [&](QWidget* w) {
            auto* e = static_cast<frmBoletosRutinasCondicionesLegalesABM*>(w);
            titulo = e->windowTitle();
            contador = e->lblCaracteres->text();
            QCOMPARE(e->txtTexto->Texto(), antes);
            // Filling the box while loading must not count as a change, or leaving an untouched
            // editor would raise the question about lost changes.
            QVERIFY(!e->HayCambiosSinGuardar());
            QVERIFY(!e->cmdAceptar->isHidden() && !e->cmdCancelar->isHidden() && e->cmdSalir->isHidden());
            e->txtTexto->SetTexto(antes + "\n8. Las mascotas viajan en su jaula, en bodega.");
            QTest::mouseClick(e->cmdAceptar, Qt::LeftButton);
            // An accepted save closes the editor by itself, already inside the click.
            QVERIFY(!e->isVisible());
        });
        QTest::mouseClick(v->cmdModificar, Qt::LeftButton);
        QCOMPARE(titulo, "Condiciones Legales - Modificar");
        QCOMPARE(contador, QString::number(antes.size()));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(Cl::Guardado(s, "ZOL"), antes + "\n8. Las mascotas viajan en su jaula, en bodega.");
        // The save also records who made it, here the user of a session opened without arguments.
        QCOMPARE(Cl::Guardado(s, "ZOL", "ModifUsuario"), "SUPERV");
        // The list read them again.
        const int fila = Cl::Fila(v->grCondicionesLegales, "ZOL");
        QVERIFY(FuncionesVarias::GrillaDatoLeer(v->grCondicionesLegales, "Texto", fila)->endsWith("en bodega."));
        // Consulted after reopening.
        v.reset();
        // A new list and a new editor hold nothing from the first pair, so the text they show has
        // to come from the table.
        auto otra = Cl::AbrirLista();
        otra->grCondicionesLegales->SetActiveCell(1, Cl::Fila(otra->grCondicionesLegales, "ZOL"));
        QString leido;
        Plataforma::GanchoModal::Guionar("frmBoletosRutinasCondicionesLegalesABM", [&](QWidget* w) {
            auto* e = static_cast<frmBoletosRutinasCondicionesLegalesABM*>(w);
            titulo = e->windowTitle();
            leido = e->txtTexto->Texto();
            // Consultation swaps the buttons: Aceptar and Cancelar give way to Salir, the reverse
            // of the modifying mode above.
            QVERIFY(e->cmdAceptar->isHidden() && e->cmdCancelar->isHidden() && !e->cmdSalir->isHidden());
            // The copy goes before Salir, while the editor is still open; the clipboard is
            // compared after it has closed.
            QTest::mouseClick(e->cmdCopiarAlPortapapeles, Qt::LeftButton);
            QTest::mouseClick(e->cmdSalir, Qt::LeftButton);
        });
        QTest::mouseClick(otra->cmdConsultar, Qt::LeftButton);
        QCOMPARE(titulo, "Condiciones Legales - Consultar");
        QVERIFY(leido.endsWith("en bodega."));
        QCOMPARE(QApplication::clipboard()->text(), leido);
    }

    // The same Modificar button picks the mode from the table: without stored conditions the
    // editor opens to add, and once a row exists, even with an empty text, it opens to modify.
    void unaEmpresaSinTextoSeAgregaYElVacioPreguntaAntes()
    {
        SesionTablero s;
        auto v = Cl::AbrirLista();
        v->grCondicionesLegales->SetActiveCell(1, Cl::Fila(v->grCondicionesLegales, "RPA"));
        QString titulo;
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmBoletosRutinasCondicionesLegalesABM", [&](QWidget* w) {
            auto* e = static_cast<frmBoletosRutinasCondicionesLegalesABM*>(w);
            titulo = e->windowTitle();
            QVERIFY(e->txtTexto->Texto().isEmpty());
            QCOMPARE(e->lblCaracteres->text(), "0");
            // The answer is set before the click because the question comes up and is answered
            // within it. No must leave the editor open and save nothing; Yes then saves the empty
            // text.
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QTest::mouseClick(e->cmdAceptar, Qt::LeftButton);
            // Read between the two clicks, since the second one closes the editor.
            abierto = e->isVisible();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QTest::mouseClick(e->cmdAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(v->cmdModificar, Qt::LeftButton);
        QCOMPARE(titulo, "Condiciones Legales - Agregar");
        QVERIFY(abierto);
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"No hay texto ingresado en las condiciones legales\n¿Desea guardar, de todos modos?",
                              "No hay texto ingresado en las condiciones legales\n¿Desea guardar, de todos modos?"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, "Validación");
        // In SQL, joining a NULL with || gives NULL, so "SUPERV|" shows that the row exists and
        // that its text is an empty string rather than NULL.
        QCOMPARE(Cl::Guardado(s, "RPA", "AltaUsuario || '|' || Texto"), "SUPERV|");
        // The list now opens RPA to modify it.
        Plataforma::GanchoModal::Guionar("frmBoletosRutinasCondicionesLegalesABM", [&](QWidget* w) {
            titulo = w->windowTitle();
            QTest::mouseClick(static_cast<frmBoletosRutinasCondicionesLegalesABM*>(w)->cmdCancelar, Qt::LeftButton);
        });
        v->grCondicionesLegales->SetActiveCell(1, Cl::Fila(v->grCondicionesLegales, "RPA"));
        QTest::mouseClick(v->cmdModificar, Qt::LeftButton);
        QCOMPARE(titulo, "Condiciones Legales - Modificar");
    }

    // The rows stand on both sides of each step: 7,199 and 7,200 for the first colour and the
    // bold, 7,599 and 7,600 for the second. Against the limit of 8,000 the steps fall at 90 and 95
    // per cent. Only the full length blinks.
    void losColoresDelContador_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<QColor>("tinta");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<bool>("parpadea");
        const QColor normal = QApplication::palette().color(QPalette::ButtonText);
        QTest::newRow("7199") << 7199 << normal << false << false;
        // Windows colours keep red in the lowest byte, then green, then blue: 0x80FF is red 255,
        // green 128, blue 0, an orange, and 0xFF is pure red.
        QTest::newRow("7200") << 7200 << ColorDeWindows(0x80FF) << true << false;
        QTest::newRow("7599") << 7599 << ColorDeWindows(0x80FF) << true << false;
        QTest::newRow("7600") << 7600 << ColorDeWindows(0xFF) << true << false;
        QTest::newRow("8000") << 8000 << ColorDeWindows(0xFF) << true << true;
    }
    void losColoresDelContador()
    {
        QFETCH(int, largo);
        QFETCH(QColor, tinta);
        QFETCH(bool, negrita);
        QFETCH(bool, parpadea);
        SesionTablero s;
        auto e = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Agregar, "RPA Rápido Pampeano");
        // The text is put in after loading, so colour, bold and blink must follow the change of
        // text and not only the load.
        e->txtTexto->SetTexto(QString(largo, u'a'));
        QCOMPARE(e->lblCaracteres->text(), QString::number(largo));
        QCOMPARE(Cl::Tinta(e->lblCaracteres), tinta);
        QCOMPARE(e->lblCaracteres->font().bold(), negrita);
        QCOMPARE(e->tmrContador->isActive(), parpadea);
        if (!parpadea)
            return;
        const QColor amarillo = ColorDeWindows(0xE0FFFF), cara = QApplication::palette().color(QPalette::Button);
        QCOMPARE(e->fraContador->palette().color(QPalette::Window), amarillo);
        // The timer's handler is called by hand, so the test does not wait for real ticks. The
        // background starts yellow, and three ticks take it to the button face, back to yellow and
        // to the face again, where the timer stops. Each step looks at a different widget of the
        // counter, as they all have to change together.
        e->tmrContador_Timer();
        QCOMPARE(e->lblMaxChar->palette().color(QPalette::Window), cara);
        e->tmrContador_Timer();
        QCOMPARE(e->lblDe->palette().color(QPalette::Window), amarillo);
        e->tmrContador_Timer();
        QVERIFY(!e->tmrContador->isActive());
        QCOMPARE(e->lblDe2->palette().color(QPalette::Window), cara);
        // Typing stops at the limit.
        e->txtTexto->setFocus();
        QTest::keyClicks(e->txtTexto, "bc");
        QCOMPARE(e->txtTexto->Texto().size(), 8000);
    }

    // The full text is written straight to the table, so the editor meets the limit while loading
    // and not through typing. Modifying blinks; consulting keeps the red but does not start the
    // timer.
    void unTextoDe8000AbreParpadeandoYEnConsultaNunca()
    {
        SesionTablero s;
        s.Sql("UPDATE BoletosCondicionesLegales SET Texto = '" + QString(8000, u'x') + "' WHERE Empresa = 'ZOL'");
        auto m = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Modificar, "ZOL");
        QCOMPARE(m->lblCaracteres->text(), "8000");
        QCOMPARE(Cl::Tinta(m->lblCaracteres), ColorDeWindows(0xFF));
        QVERIFY(m->tmrContador->isActive());
        QVERIFY(!m->HayCambiosSinGuardar());
        auto c = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Consultar, "ZOL");
        QCOMPARE(Cl::Tinta(c->lblCaracteres), ColorDeWindows(0xFF));
        QVERIFY(!c->tmrContador->isActive());
        c->txtTexto->setFocus();
        // The backspace goes first on purpose: if it took effect it would leave 7,999 characters
        // and room for the "z". With the box full, the limit alone could refuse the "z" and hide
        // an editable box.
        QTest::keyClick(c->txtTexto, Qt::Key_Backspace);
        QTest::keyClicks(c->txtTexto, "z");
        QCOMPARE(c->txtTexto->Texto(), QString(8000, u'x'));
    }

    void cancelarConCambiosPreguntaYElMarcoCancela()
    {
        SesionTablero s;
        auto e = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Modificar, "ZOL");
        // Needed for the check after the click: an editor that was never shown would pass
        // !isVisible without having closed.
        e->show();
        // Without a change: no question.
        QTest::mouseClick(e->cmdCancelar, Qt::LeftButton);
        QVERIFY(!e->isVisible());
        QVERIFY(e->Cancelo());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        auto otro = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Modificar, "ZOL");
        otro->show();
        otro->txtTexto->SetTexto("Otro texto");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QTest::mouseClick(otro->cmdCancelar, Qt::LeftButton);
        QVERIFY(otro->isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se perderán los cambios que no haya guardado.\n¿Desea continuar?"});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, "Atención");
        // The frame is a cancel: nothing saved.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // Closing by the frame asks the same question as Cancelar, and close returns true only
        // because the answer is Yes. Cancelo must then report a cancel, as it does for the button.
        QVERIFY(otro->close());
        QVERIFY(otro->Cancelo());
        QVERIFY(Cl::Guardado(s, "ZOL") != u"Otro texto");
    }

    void sinElDerechoLaListaSoloConsultaYElServidorRechaza()
    {
        SesionTablero s;
        auto v = Cl::AbrirLista("C");
        QVERIFY(!v->cmdModificar->isEnabled());
        QVERIFY(v->cmdConsultar->isEnabled());
        v->grCondicionesLegales->SetActiveCell(1, Cl::Fila(v->grCondicionesLegales, "ZOL"));
        QString titulo;
        Plataforma::GanchoModal::Guionar("frmBoletosRutinasCondicionesLegalesABM", [&](QWidget* w) {
            titulo = w->windowTitle();
            QTest::mouseClick(static_cast<frmBoletosRutinasCondicionesLegalesABM*>(w)->cmdSalir, Qt::LeftButton);
        });
        // The double click consults.
        Q_EMIT v->grCondicionesLegales->DblClick(1, Cl::Fila(v->grCondicionesLegales, "ZOL"));
        QCOMPARE(titulo, "Condiciones Legales - Consultar");
        // Called directly because the button is disabled: the method has to refuse by itself. The
        // count of opened dialogs stays at 1, the consultation before it.
        v->ModificarCondicion();
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 1);
        // A user without the right who reaches the editor is refused by the server.
        SesionTablero sinDerecho("VENCIDO", "1005");
        // The editor is opened directly in modifying mode, passing by the list's own check, so
        // that the refusal can only come on saving.
        auto e = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Modificar, "ZOL");
        e->show();
        e->txtTexto->SetTexto("Texto de quien no puede");
        QTest::mouseClick(e->cmdAceptar, Qt::LeftButton);
        QVERIFY(e->isVisible());
        QCOMPARE(e->txtTexto->Texto(), "Texto de quien no puede");
        QCOMPARE(Pruebas::TextosMostrados().last(), "El usuario no tiene permiso para modificar las condiciones legales");
        QVERIFY(Cl::Guardado(sinDerecho, "ZOL") != u"Texto de quien no puede");
        // The refused text is still an unsaved change, so closing asks about it; the answer has to
        // be ready beforehand.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        e->close();
    }

    // The user types the conditions and accepts; the server refuses (its
    // answer or a driver error): its message alone, the editor open with the
    // text, the table as it was; accepted again once the server takes it,
    // the text is stored.
    void unaGrabacionRechazadaConservaElTexto_data()
    {
        QTest::addColumn<int>("forma");
        QTest::newRow("su respuesta") << int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("un error del servidor") << int(RechazoServidor::Forma::Error);
    }
    void unaGrabacionRechazadaConservaElTexto()
    {
        QFETCH(int, forma);
        SesionTablero s;
        const QString antes = Cl::Guardado(s, "ZOL");
        auto e = Cl::AbrirEditor(frmBoletosRutinasCondicionesLegalesABM::Modificar, "ZOL");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Clic(e->txtTexto));
        // Selecting everything makes the typing replace the stored text; otherwise the new
        // sentence would be mixed with the old one.
        QVERIFY(Usuario::Tecla(QKeySequence::SelectAll));
        QVERIFY(Usuario::Teclear("El pasajero debe presentarse 30 minutos antes."));
        const QString mensaje = "Otro usuario modificó las condiciones legales";
        {
            // The refusal lasts as long as this object, hence the inner block: after its closing
            // brace the same button reaches a server that accepts.
            RechazoServidor r("Boletos_Rutinas_CondicionesLegales_ABM", mensaje, RechazoServidor::Forma(forma), 3);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            // One press is one refused call: the form does not try again on its own.
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(e->isVisible());
        QCOMPARE(e->txtTexto->Texto(), "El pasajero debe presentarse 30 minutos antes.");
        QCOMPARE(Cl::Guardado(s, "ZOL"), antes);
        // Clears the refusal's message; without this the check below that the second save shows
        // none would fail.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(!e->isVisible());
        QCOMPARE(Cl::Guardado(s, "ZOL"), "El pasajero debe presentarse 30 minutos antes.");
    }

    void unaListaVaciaRechazaModificarYConsultar()
    {
        SesionTablero s;
        auto v = Cl::AbrirLista();
        // Empties the grid after loading, so both methods meet a list with no row to act on. Each
        // has to show its own message and open no editor.
        v->grCondicionesLegales->SetMaxRows(0);
        v->ModificarCondicion();
        v->ConsultarCondicion();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"No hay Condiciones Legales disponibles", "No hay Condiciones Legales disponibles"}));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaCondicionesLegales)

#include "tst_CondicionesLegales.moc"
