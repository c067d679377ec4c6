// The fare types: the editor's checks and the server's answers, annulling
// and activating from the list (never a system type), and assigning a type
// to services, where a refused row stays marked and the window stays open.
// The list, the editor and the assignment are shown and driven as a user
// drives them; the saves the server refuses keep what was typed.
#include <QCheckBox>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "pricing/fare_types/frmTiposTarifas.h"
#include "pricing/fare_types/frmTiposTarifasABM.h"
#include "pricing/fare_types/frmTiposTarifasAsi.h"

namespace {
namespace tst_TiposTarifasInterno {

// The list of ZOL's fare types, shown.
std::unique_ptr<frmTiposTarifas> Lista()
{
    // Each caller builds its PreciosDePrueba before this window, so the window, declared later, is
    // destroyed first.
    auto v = std::make_unique<frmTiposTarifas>();
    v->Empresa = QStringLiteral("ZOL");
    // A failed load or show gives back null instead of checking here, because QVERIFY returns
    // without a value and cannot be used in a function that returns one. The caller has to test
    // the pointer before using it.
    if (!v->Cargar() || !Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

// The row of the code clicked in the list; false when the list lacks it.
bool ClicEnTipo(frmTiposTarifas& v, const QString& codigo)
{
    // Spread rows count from 1, so FilaCon can use 0 for "no such row".
    const int fila = FilaCon(v.grTiposTarifas, QStringLiteral("Codigo"), codigo);
    if (fila == 0) {
        qWarning("the list has no fare type %s", qPrintable(codigo));
        return false;
    }
    // The click makes this the current row, the one that Modificar and Anular work on next. Tests
    // join the two with && so that a missing row never opens the editor for another one.
    return Usuario::ClicCelda(v.grTiposTarifas, 2, fila);
}

// Sums up a stored type in one text: the name in brackets, then the Anulado digit, then the
// Sistema digit. "[Corporativo]10" is an annulled type that is not of the system,
// "[Corporativo]01" a system type in force. The brackets make leading and trailing blanks count in
// the comparison. A code that is not stored is expected to give an empty text.
QString Tipo(const PreciosDePrueba& p, const QString& codigo)
{
    return p.Valor(QStringLiteral("SELECT '[' || Descripcion || ']' || Anulado || Sistema FROM Tarifarios_Tipos "
                                  "WHERE Empresa = 'ZOL' AND Codigo = '%1'").arg(codigo));
}

} // namespace tst_TiposTarifasInterno
} // namespace

// Each test makes its own PreciosDePrueba, so what one stores does not reach the next. Windows
// opened as modal are driven by a script given to GanchoModal before the button that opens them is
// pressed. A QVERIFY that fails inside a script only leaves the script, so the scripts pass their
// findings out through captured locals that are checked afterwards.
class PruebaTiposTarifas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty mensaje marks a row that must be accepted; any other value is the exact refusal
    // expected.
    void elEditorCompruebaCodigoYNombre_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        // Two blanks have the right length but count as no code at all, which has its own message.
        QTest::newRow("sin codigo") << "  " << "Algo" << "Debe ingresar un Código de 2 caracteres";
        QTest::newRow("un caracter") << "A" << "Algo" << "El Código debe tener 2 caracteres (sin espacios)";
        // The blank does not count towards the length: "A " is refused like "A".
        QTest::newRow("un caracter y blanco") << "A " << "Algo" << "El Código debe tener 2 caracteres (sin espacios)";
        QTest::newRow("guion") << "A-" << "Algo" << "El Código debe contener solo números y/o letras";
        // An accented vowel is refused although it is a letter, while the ñ of a later row is
        // accepted.
        QTest::newRow("acento") << "Á1" << "Algo" << "El Código debe contener solo números y/o letras";
        QTest::newRow("sin nombre") << "Z9" << "   " << "Debe ingresar un Nombre";
        QTest::newRow("eñe y cifra") << QStringLiteral("ñ1") << "Eñe" << "";
        QTest::newRow("cifras") << "07" << "Siete" << "";
    }
    // Typed in the editor the list opens: a refused one keeps it open with
    // what was typed and stores nothing.
    void elEditorCompruebaCodigoYNombre()
    {
        namespace I = tst_TiposTarifasInterno;
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        bool abierto = false;
        // Registered before Agregar is pressed, since the editor opens and closes within that
        // press. Capturing by reference is fine for the same reason: the locals outlive the call.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->txtCodigo, codigo));
            QVERIFY(Usuario::Completar(e->txtNombre, nombre));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            abierto = e->isVisible();
            // Still visible after Aceptar means refused. The script must then close the editor
            // itself, or the modal window would stay open.
            if (abierto) {
                // Compared without trimming, so "A " must still hold its blank: the refusal may
                // not tidy up what the user typed.
                QCOMPARE(e->txtCodigo->text(), codigo);
                QCOMPARE(e->txtNombre->text(), nombre);
                // What was typed is still unsaved: "Cancelar" asks before it is lost.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(e->cmdCancelar));
                QVERIFY(!e->isVisible());
            }
        });
        QVERIFY(Usuario::Pulsar(v->cmdAgregar));
        // The editor stays open exactly in the rows that expect a message.
        QCOMPARE(abierto, !mensaje.isEmpty());
        // The whole list is compared, so an extra message fails too. A refused row shows its
        // refusal and then the question about losing changes; an accepted one shows nothing.
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList({mensaje, Pruebas::kPerderCambios}));
        // Looked up trimmed, so that "A " would also be found had it been stored as "A".
        const QString guardados = p.Valor(QStringLiteral("SELECT count(*) FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND "
                                                         "Codigo = '%1'").arg(codigo.trimmed()));
        QCOMPARE(guardados, mensaje.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
        // The list must show the new code without the test loading it again, and must not show a
        // refused one.
        QCOMPARE(FilaCon(v->grTiposTarifas, QStringLiteral("Codigo"), codigo) > 0, mensaje.isEmpty());
    }

    void unAltaGrabaYUnCodigoRepetidoSeRechaza()
    {
        namespace I = tst_TiposTarifasInterno;
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        // Adds a type through the editor and tells whether it was accepted, meaning that the
        // editor closed by itself. The flag starts as true, so a script that never ran counts as a
        // refusal.
        const auto alta = [&](const QString& codigo, const QString& nombre) {
            bool visible = true;
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
                auto* e = static_cast<frmTiposTarifasABM*>(w);
                QVERIFY(Usuario::Mostrar(e));
                QVERIFY(Usuario::Completar(e->txtCodigo, codigo));
                QVERIFY(Usuario::Completar(e->txtNombre, nombre));
                QVERIFY(Usuario::PulsarConLetra(e->cmdAceptar));
                visible = e->isVisible();
                // A refused one is still unsaved: Escape asks before it is lost.
                if (visible) {
                    // The answer is set up before the key, because the question is asked and
                    // answered while Escape is being handled.
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                    QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
                    QVERIFY(!e->isVisible());
                }
            });
            // The order matters: pressing the button runs the script that sets the flag. Read the
            // other way round, the flag would still have its initial value.
            return Usuario::Pulsar(v->cmdAgregar) && !visible;
        };
        // The name keeps its leading blanks, loses its trailing ones.
        QVERIFY(alta(QStringLiteral("PX"), QStringLiteral(" Prueba  ")));
        // Read as name "[ Prueba]", Anulado 0, Sistema 0 and user SUPERV: a new type starts in
        // force, is not of the system and carries the user who saved it.
        QCOMPARE(p.Valor("SELECT '[' || Descripcion || ']' || Anulado || Sistema || Usuario FROM Tarifarios_Tipos "
                         "WHERE Empresa = 'ZOL' AND Codigo = 'PX'"),
                 QStringLiteral("[ Prueba]00SUPERV"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // The cell is trimmed here, so only the query above proves that the leading blank was
        // kept.
        QCOMPARE(Celda(v->grTiposTarifas, "Nombre", FilaCon(v->grTiposTarifas, "Codigo", "PX")).trimmed(), QStringLiteral("Prueba"));
        // The name field does not take an apostrophe or a tilde typed.
        QVERIFY(alta(QStringLiteral("PY"), QStringLiteral("D'Oro~")));
        // "D'Oro~" loses both characters while being typed and is saved as "DOro", with no
        // message.
        QCOMPARE(I::Tipo(p, "PY"), QStringLiteral("[DOro]00"));
        QVERIFY(!alta(QStringLiteral("PX"), QStringLiteral("Otra")));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{QStringLiteral("Ya existe un tipo de tarifa con ese Código."), Pruebas::kPerderCambios}));
        // The refused add must not have overwritten the first one with "Otra".
        QCOMPARE(I::Tipo(p, "PX"), QStringLiteral("[ Prueba]00"));
    }

    // The editor is created directly, without the list or a modal script, so the test can go on
    // using it after each attempt to close it.
    void cerrarElEditorPorSuMarcoLoCancela()
    {
        PreciosDePrueba p;
        frmTiposTarifasABM v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY(Usuario::Completar(v.txtCodigo, QStringLiteral("PZ")));
        // The code typed is unsaved: the frame asks; No keeps the editor as it was.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // The helper succeeds whether or not the window closes, so the outcome is read from
        // isVisible and Cancelo below.
        QVERIFY(Usuario::CajaDeCierre(&v));
        // Taking the texts also empties the list; that is why the second attempt again expects a
        // single question.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Pruebas::kPerderCambios});
        QVERIFY(v.isVisible());
        // Cancelo may only turn true when the window really closes, not when closing is merely
        // tried.
        QVERIFY(!v.Cancelo);
        QCOMPARE(v.txtCodigo->text(), QStringLiteral("PZ"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::CajaDeCierre(&v));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Pruebas::kPerderCambios});
        QVERIFY(!v.isVisible());
        QVERIFY(v.Cancelo);
        // Counted without a company filter: the code must not have been stored for any of them.
        QCOMPARE(p.Valor("SELECT count(*) FROM Tarifarios_Tipos WHERE Codigo = 'PZ'"), QStringLiteral("0"));
    }

    void laListaAnulaYActivaPeroNoUnTipoDeSistema()
    {
        namespace I = tst_TiposTarifasInterno;
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        QCOMPARE(v->cmdAnular->text(), QStringLiteral("&Anular"));

        // A system type is refused before any question.
        QVERIFY(I::ClicEnTipo(*v, "WEB"));
        // No answer is set up, as the refusal must come without a question.
        QVERIFY(Usuario::Pulsar(v->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No puede anular el tipo de tarifa de sistema")});
        // Clears the texts shown so far, so each step compares only its own messages. The answer
        // for the next question is set after the clearing.
        Pruebas::LimpiarGanchos();

        // No keeps it; Yes annuls it and the list shows it annulled.
        QVERIFY(I::ClicEnTipo(*v, "TC"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(v->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("¿Esta Seguro que desea Anular el Tipo de Tarifa seleccionado?")});
        QCOMPARE(I::Tipo(p, "TC"), QStringLiteral("[Corporativo]00"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::PulsarConLetra(v->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Esta Seguro que desea Anular el Tipo de Tarifa seleccionado?"),
                              QStringLiteral("El tipo de tarifa se Anuló con Exito.")}));
        QCOMPARE(I::Tipo(p, "TC"), QStringLiteral("[Corporativo]10"));
        vaSpread* g = v->grTiposTarifas;
        // The row is searched again after the change instead of reusing an earlier number.
        QCOMPARE(Celda(g, "Anulado", FilaCon(g, "Codigo", "TC")).trimmed(), QStringLiteral("1"));
        // The button's caption follows the clicked row: with an annulled type it turns from Anular
        // to Activar, and the same button does the opposite.
        QVERIFY(I::ClicEnTipo(*v, "TC"));
        QCOMPARE(v->cmdAnular->text(), QStringLiteral("&Activar"));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Esta Seguro que desea Activar el Tipo de Tarifa seleccionado?"),
                              QStringLiteral("El tipo de tarifa se Activó con Exito.")}));
        QCOMPARE(I::Tipo(p, "TC"), QStringLiteral("[Corporativo]00"));
        // Only the last two digits are compared: not annulled and still of the system, whatever
        // the name is.
        QCOMPARE(I::Tipo(p, "WEB").right(2), QStringLiteral("01"));
    }

    void modificarLlevaLosDatosDeLaFilaAlEditor()
    {
        namespace I = tst_TiposTarifasInterno;
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        vaSpread* g = v->grTiposTarifas;
        QString codigo, nombre;
        bool codigoEditable = true;
        // Opens the editor on a type, notes what it shows, replaces the name and accepts. The
        // script keeps its own copy of the new name, while the other captures write to the locals
        // above.
        const auto modificar = [&](const QString& tipo, const QString& nuevo) {
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&, nuevo](QWidget* w) {
                auto* e = static_cast<frmTiposTarifasABM*>(w);
                QVERIFY(Usuario::Mostrar(e));
                // Read before anything is typed, so these are the values brought from the list.
                codigo = e->txtCodigo->text();
                nombre = e->txtNombre->text();
                codigoEditable = e->txtCodigo->isEnabled();
                // Tab takes the focus out of the field before Aceptar is pressed.
                QVERIFY(Usuario::EscribirSobre(e->txtNombre, nuevo) && Usuario::Tab());
                QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            });
            return I::ClicEnTipo(*v, tipo) && Usuario::Pulsar(v->cmdModificar);
        };
        QVERIFY(modificar(QStringLiteral("TC"), QStringLiteral("Empresas")));
        QCOMPARE(codigo, QStringLiteral("TC"));
        QCOMPARE(nombre, QStringLiteral("Corporativo"));
        // The code identifies the stored type, so it is locked when modifying.
        QVERIFY(!codigoEditable);
        QCOMPARE(I::Tipo(p, "TC"), QStringLiteral("[Empresas]00"));
        QCOMPARE(Celda(g, "Nombre", FilaCon(g, "Codigo", "TC")).trimmed(), QStringLiteral("Empresas"));

        // A longer code of before is kept whole.
        QVERIFY(modificar(QStringLiteral("GEN"), QStringLiteral("General de tarifas")));
        // The rule of exactly two characters holds for new codes only; applied here it would make
        // a type such as GEN impossible to modify.
        QCOMPARE(codigo, QStringLiteral("GEN"));
        QCOMPARE(I::Tipo(p, "GEN"), QStringLiteral("[General de tarifas]00"));

        // A system type is shown, not edited.
        bool aceptarHabilitado = true, sistemaMarcado = false;
        // Both flags start with the opposite of what is expected, so a script that does not run
        // makes the test fail.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            aceptarHabilitado = e->cmdAceptar->isEnabled();
            sistemaMarcado = e->chkSisitema->isChecked();
            QVERIFY(Usuario::Pulsar(e->cmdCancelar));
        });
        QVERIFY(I::ClicEnTipo(*v, "WEB") && Usuario::Pulsar(v->cmdModificar));
        QVERIFY(!aceptarHabilitado);
        QVERIFY(sistemaMarcado);
    }

    // The editor's save refused by the server: another user made the code
    // meanwhile, the type became one of the system meanwhile, or the call
    // fails. The refusal is the only message, the editor stays with what was
    // typed and nothing of it is stored.
    void laGrabacionRechazadaDejaElEditorConLoEscrito_data()
    {
        QTest::addColumn<QString>("tipo");     // empty: an add of PX
        QTest::addColumn<QString>("cambio");   // empty: the call fails with the message
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");    // the type afterwards
        // The INSERT leaves out Anulado and Sistema, so the "00" expected afterwards comes from
        // the columns' defaults.
        QTest::newRow("otro usuario creó el código")
            << "" << "INSERT INTO Tarifarios_Tipos (Empresa, Codigo, Descripcion) VALUES ('ZOL', 'PX', 'Del otro')"
            << "Ya existe un tipo de tarifa con ese Código." << "[Del otro]00";
        // With no type and no change, nothing is stored: the empty queda is what Tipo gives for a
        // missing PX.
        QTest::newRow("el alta falla") << "" << "" << "Se perdió la conexión con el servidor" << "";
        // The final 1 comes from the other user's change. The name and the Anulado digit show that
        // neither "Escrito" nor the ticked box was saved.
        QTest::newRow("pasó a ser de sistema")
            << "TC" << "UPDATE Tarifarios_Tipos SET Sistema = 1 WHERE Empresa = 'ZOL' AND Codigo = 'TC'"
            << "Error al Grabar el tipo de tarifa." << "[Corporativo]01";
        QTest::newRow("la modificación falla") << "TC" << "" << "Se perdió la conexión con el servidor" << "[Corporativo]00";
    }
    void laGrabacionRechazadaDejaElEditorConLoEscrito()
    {
        namespace I = tst_TiposTarifasInterno;
        QFETCH(QString, tipo);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // Exactly one of the two helpers is made, and it lives to the end of the test. The change
        // waits until the save calls the server, so the editor opens on the old data and its own
        // checks pass; made earlier, it would never reach the server's refusal.
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Tarifarios_Tipos_ABM"), mensaje, RechazoServidor::Forma::Error);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Tarifarios_Tipos_ABM"), [&p, cambio] { p.Sql(cambio); });
        bool visto = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasABM"), [&](QWidget* w) {
            auto* e = static_cast<frmTiposTarifasABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            // Only an add needs a code; when modifying, the field is locked.
            if (tipo.isEmpty())
                QVERIFY(Usuario::Completar(e->txtCodigo, QStringLiteral("PX")));
            QVERIFY(Usuario::EscribirSobre(e->txtNombre, QStringLiteral("Escrito")) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(e->chkAnulado));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            // Taken before Cancelar, whose question about unsaved changes would add a text to the
            // list.
            const QStringList textos = Pruebas::TextosMostrados();
            QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
            QVERIFY(e->isVisible());
            QCOMPARE(e->txtNombre->text(), QStringLiteral("Escrito"));
            QVERIFY(e->chkAnulado->isChecked());
            // Reached only when the checks above have passed, so it also shows that the script ran
            // up to here.
            visto = true;
            QVERIFY(Usuario::Pulsar(e->cmdCancelar));
        });
        if (tipo.isEmpty())
            QVERIFY(Usuario::Pulsar(v->cmdAgregar));
        else
            QVERIFY(I::ClicEnTipo(*v, tipo) && Usuario::Pulsar(v->cmdModificar));
        QVERIFY(visto);
        // Proves that the refusal came from the intended call and that the save was sent once, not
        // repeated.
        QVERIFY(rechazo ? rechazo->Rechazadas() == 1 : otro->Veces() == 1);
        QCOMPARE(I::Tipo(p, tipo.isEmpty() ? QStringLiteral("PX") : tipo), queda);
    }

    // The list's annulment refused: the type became one of the system
    // meanwhile, or the call fails. The refusal follows the question alone
    // and the type stays as it was.
    void laAnulacionRechazadaLoDiceUnaVez_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");
        // The message spans two lines, and the comparison below includes the line break.
        QTest::newRow("pasó a ser de sistema") << "UPDATE Tarifarios_Tipos SET Sistema = 1 WHERE Empresa = 'ZOL' AND Codigo = 'TC'"
                                               << "Error al anular el Tipo de tarifa.\r\nPor favor, vuelva a intentarlo."
                                               << "[Corporativo]01";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor" << "[Corporativo]00";
    }
    void laAnulacionRechazadaLoDiceUnaVez()
    {
        namespace I = tst_TiposTarifasInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        PreciosDePrueba p;
        auto v = I::Lista();
        QVERIFY(v);
        // The row is clicked while TC is still an ordinary type, so the window asks its question
        // and goes on to the server instead of refusing by itself.
        QVERIFY(I::ClicEnTipo(*v, "TC"));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Tarifarios_Tipos_Anular"), mensaje, RechazoServidor::Forma::Error);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Tarifarios_Tipos_Anular"), [&p, cambio] { p.Sql(cambio); });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAnular));
        QVERIFY(rechazo ? rechazo->Rechazadas() == 1 : otro->Veces() == 1);
        const QStringList textos = Pruebas::TextosMostrados();
        // The question comes first and the refusal last. The refusal is searched for inside the
        // text, which leaves room for other words around it.
        QVERIFY2(textos.size() == 2 && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(I::Tipo(p, "TC"), queda);
        // The list must not mark as annulled a type that the server kept in force.
        QCOMPARE(Celda(v->grTiposTarifas, "Anulado", FilaCon(v->grTiposTarifas, "Codigo", "TC")).trimmed(), QStringLiteral("0"));
    }

    void laAsignacionDejaMarcadasLasFilasRechazadas()
    {
        PreciosDePrueba p;
        // Set to true beforehand so that the false expected at the end can only have been written
        // by the window.
        p.llamador.Exito = true;
        auto* v = new frmTiposTarifasAsi(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        v->TipoDeOperacion = QStringLiteral("M");
        bool visible = false;
        QList<LlamadaEnviada> llamadas;
        QStringList servicios, salidas;
        QString cambios;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasAsi"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdPrincipal;
            // The test assigns a type to rows 1 and 2, so with fewer services the rest would make
            // no sense.
            QVERIFY2(g->MaxRows() >= 2, "the demo gives the assignment fewer than two services of ZOL");
            // Only types in force: the annulled one is not offered.
            QVERIFY(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")) >= 0);
            // BuscarCodigo gives -1 for a code that is not among the items.
            QCOMPARE(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TE")), -1);
            const QString tc = v->cmbTiposTarifas->itemText(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")));
            const QString mi = v->cmbTiposTarifas->itemText(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("MI")));
            // A text that is no item is refused.
            QVERIFY(Usuario::ClicCelda(g, 3, 1));
            // The box lets the user type freely, so the text can name a type that is not offered;
            // Aplicar has to check it against the items.
            QVERIFY(Usuario::EscribirSobre(v->cmbTiposTarifas->lineEdit(), QStringLiteral("TE Temporada alta")));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Seleccione un tipo de tarifa válido")});
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Elegir(v->cmbTiposTarifas, tc) && Usuario::Tab());
            QVERIFY(Usuario::ClicCelda(g, 3, 1));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            QVERIFY(Usuario::ClicCelda(g, 3, 2));
            QVERIFY(Usuario::Elegir(v->cmbTiposTarifas, mi) && Usuario::Tab());
            QVERIFY(Usuario::ClicCelda(g, 3, 2));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            // The cell holds the code followed by a blank and more text, so only its beginning is
            // compared.
            QVERIFY(Celda(g, "Tipo Tarifa", 1).startsWith(QStringLiteral("TC ")));
            QVERIFY(Celda(g, "Tipo Tarifa", 2).startsWith(QStringLiteral("MI ")));
            for (int f = 1; f <= 2; ++f) {
                servicios << Celda(g, "Codigo", f);
                // The grid shows the day first and the call sends the month first: 05/03/2024
                // 08:30 in the grid must travel as 03/05/2024 08:30.
                salidas << QDateTime::fromString(Celda(g, "FechaAsignar", f) + ' ' + Celda(g, "Hora", f), "dd/MM/yyyy HH:mm")
                               .toString("MM/dd/yyyy HH:mm");
            }
            // Meanwhile the second type is annulled.
            p.Sql(QStringLiteral("UPDATE Tarifarios_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'MI'"));
            // Emptied just before Aceptar, so that only the calls it sends are counted.
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            llamadas = p.Llamadas(QStringLiteral("Servicios_Tipo_Tarifa_Asi"));
            visible = v->isVisible();
            // Joins the change mark of each row in order, giving one digit per row with row 1
            // first.
            for (int f = 1; f <= g->MaxRows(); ++f)
                cambios += Celda(g, "Cambio", f).trimmed();
            // The refused row is still marked, so Cancelar asks before the window closes.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QVERIFY(!p.llamador.Exito);
        // Only the first text is compared, because the question from Cancelar comes after it.
        QCOMPARE(Pruebas::TextosMostrados().first(), QStringLiteral("El tipo de tarifa MI no existe o está anulado"));
        // Row 1 was saved and lost its mark; row 2 was refused and keeps it, ready for another
        // try.
        QCOMPARE(cambios.left(2), QStringLiteral("01"));
        // Rows that were not touched must be unmarked. With five services cambios is "01000" and
        // the remainder "000"; with just two, both sides are empty.
        QCOMPARE(cambios.mid(2), QString(cambios.size() - 2, u'0'));
        // One call per marked row: the code of the type, the departure month first.
        QCOMPARE(llamadas.size(), 2);
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", servicios[0], salidas[0], "TC", "SUPERV"}));
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", servicios[1], salidas[1], "MI", "SUPERV"}));
        // The refusal of the second row does not undo the first. The date is formatted like the
        // argument sent, because a service is found by its code together with its departure.
        QCOMPARE(p.Valor(QStringLiteral("SELECT TarifaTipo FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                        "strftime('%m/%d/%Y %H:%M', Fecha) = '%2'")
                             .arg(servicios[0], salidas[0])),
                 QStringLiteral("TC"));
        // Deleted while p still exists, since the window was given a pointer to p.llamador.
        delete v;
    }

    void laAsignacionAceptadaCierraYAvisaAlTablero()
    {
        PreciosDePrueba p;
        auto* v = new frmTiposTarifasAsi(&p.llamador);
        v->Empresa = QStringLiteral("ZOL");
        // Starts as true, so the check below fails if the script does not reach its last line.
        bool visible = true;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmTiposTarifasAsi"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            const QString tc = v->cmbTiposTarifas->itemText(CuadroCombo::BuscarCodigo(v->cmbTiposTarifas, QStringLiteral("TC")));
            QVERIFY(Usuario::Elegir(v->cmbTiposTarifas, tc) && Usuario::Tab());
            QVERIFY(Usuario::ClicCelda(v->grdPrincipal, 3, 1));
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            QVERIFY(Usuario::PulsarConLetra(v->cmdAceptar));
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!visible);
        // The test never sets Exito, so the window must have reported the success to its caller.
        QVERIFY(p.llamador.Exito);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Los cambios fueron realizados con éxito")});
        delete v;
    }

    void soloConsultaNoAplica()
    {
        PreciosDePrueba p;
        frmTiposTarifasAsi v;
        v.Empresa = QStringLiteral("ZOL");
        // In this mode loading is enough to disable Aplicar, so the window need not be shown.
        v.TipoDeOperacion = QStringLiteral("C");
        QVERIFY(v.Cargar());
        QVERIFY(!v.cmdAplicar->isEnabled());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated moc file has to be included after
// it; without it the meta-object code would be missing when linking.
ZOLM_PRUEBA(PruebaTiposTarifas)

#include "tst_TiposTarifas.moc"
