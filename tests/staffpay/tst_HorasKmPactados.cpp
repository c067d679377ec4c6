// The agreed hours and kilometres against a fresh demo database: the table
// of a company's stop pairs with its marks and save, the add dialog (its
// checks, and an insert that fails part-way), and the choice of agreed
// values for a new service, whose failed save says no success.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ConceptosDePrueba.h"
#include "CasosDeVales.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"
#include "staffpay/concepts/frmEmpresasHorasKilometrosPactados.h"
#include "staffpay/concepts/frmEmpresasHorasKmPactadosAlta.h"
#include "staffpay/concepts/frmServiciosHorasKmPactadosSeleccionar.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

using ConceptosDePrueba::Sesion;
using Tabla = frmEmpresasHorasKilometrosPactados;
using Selector = frmServiciosHorasKmPactadosSeleccionar;

// Drives the windows against a session's database and checks both what they show and what SQL
// reads back. Some tests set fields and call methods directly; others type and click through the
// Usuario helpers. Order matters throughout: an answer is given to GanchoMensajes before the step
// that raises the question, and a modal window's script is registered with GanchoModal before the
// call that opens it. The script then runs while that call is in progress, so results it captures
// are checked after the call returns. Shown texts pile up until a test clears or takes them.
class PruebaHorasKmPactados : public QObject {
    Q_OBJECT

    // A ZOL service whose journey's ends have agreed values.
    static QString ServicioConPactados(const Sesion& s)
    {
        // The journey's ends are its lowest and highest Orden, found by sorting both ways with
        // LIMIT 1. The pair must have hours that are not annulled; the query does not look at the
        // kilometres table. Sorting by Fecha gives the earliest such service, and an empty result
        // means there is none.
        return s.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND EXISTS ("
            " SELECT 1 FROM Empresas_Paradas_Horas_Pactadas h WHERE h.EmpresaId = 1 AND h.Anulado = 0"
            "  AND h.ParadaOrigen = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)"
            "  AND h.ParadaDestino = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden DESC LIMIT 1))"
            " ORDER BY s.Fecha LIMIT 1"));
    }
    // A failed QVERIFY in here returns from this helper only: the test is marked as failed, but
    // the caller goes on. When nothing matches, findText gives -1, which clears the selection and
    // is caught by the check.
    static void Elegir(QComboBox* combo, const QString& texto)
    {
        combo->setCurrentIndex(combo->findText(texto, Qt::MatchStartsWith));
        QVERIFY(combo->currentIndex() >= 0);
    }

private slots:
    // The window is never shown here: its methods are called directly and the edits are made
    // through the grid's own calls.
    void tablaBuscaMarcaYGraba()
    {
        Sesion s;
        Tabla w;
        // Set before Cargar, which fills the company combo and selects this entry. Other tests
        // give just "ZOL" and still get the ZOL entry.
        w.Empresa = QStringLiteral("ZOL Zolm Bus");
        w.Cargar();
        QVERIFY(w.UsuarioId > 0);
        QCOMPARE(w.cmbEmpresas->currentText(), QStringLiteral("ZOL Zolm Bus"));
        w.Buscar();
        // The count does not filter on Anulado, so the grid is expected to list annulled rows as
        // well.
        const QString horas = s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Horas_Pactadas WHERE EmpresaId = 1"));
        QCOMPARE(QString::number(w.grdHorasPactadas->MaxRows()), horas);
        QVERIFY(w.grdKmPactados->MaxRows() > 0);
        // With no row marked, accepting must end in this notice.
        w.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay modificaciones para guardar"));
        // A user's change marks the row; the save sends its comment and mark.
        const int cAnulado = Tabla::Columna(w.grdHorasPactadas, "Anulado"), cComentario = Tabla::Columna(w.grdHorasPactadas, "Comentario");
        // Grid rows count from 1. The id is read before the save and trimmed because it is
        // appended as it stands to the SQL below.
        const QString id = w.grdHorasPactadas->GetText(Tabla::Columna(w.grdHorasPactadas, "Id"), 1).trimmed();
        w.grdHorasPactadas->SetText(cAnulado, 1, QStringLiteral("1"));
        // The apostrophe would end an SQL string literal if it were pasted in unescaped, so
        // reading the comment back whole shows that it travels as data.
        w.grdHorasPactadas->SetText(cComentario, 1, QStringLiteral("Reemplazado por el de O'Higgins"));
        // Emitted by hand to stand for the user's edit; the test relies on this signal, not on
        // SetText alone, to have the row marked.
        emit w.grdHorasPactadas->Change(cComentario, 1);
        QVERIFY(w.HayMarcadas());
        // Pending changes and a search: Cancel leaves everything.
        Plataforma::GanchoMensajes::Responder(vb::vbCancel);
        w.Buscar();
        QVERIFY(w.HayMarcadas());
        // The save asks first, so the answer has to be in place before Aceptar.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.Aceptar();
        // Both columns are checked in one value: Anulado 1 joined to the comment gives
        // "1Reemplazado por...". Either one missing from the save breaks the match.
        QCOMPARE(s.Valor(QStringLiteral("SELECT Anulado || Comentario FROM Empresas_Paradas_Horas_Pactadas WHERE Id = ") + id),
                 QStringLiteral("1Reemplazado por el de O'Higgins"));
        // Changing the company empties both grids.
        Elegir(w.cmbEmpresas, QStringLiteral("RPA"));
        // Row counts cannot be negative, so a sum of 0 means that both grids are empty.
        QCOMPARE(w.grdHorasPactadas->MaxRows() + w.grdKmPactados->MaxRows(), 0);
    }

    void guardadoRechazadoDejaLaVentanaConSusMarcas()
    {
        Sesion s(QStringLiteral("DESPACH"));
        // The right is gone before the window exists, yet opening and searching still work: the
        // refusal is expected at the save. guardadoRechazado covers the right being lost later,
        // between the search and the save.
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Horas / Km Pactados por Tramo"));
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        // The window must really be shown, or the isVisible check after the save would fail
        // whatever the save did.
        w.show();
        w.Buscar();
        const int cComentario = Tabla::Columna(w.grdKmPactados, "Comentario");
        w.grdKmPactados->SetText(cComentario, 1, QStringLiteral("Otro"));
        emit w.grdKmPactados->Change(cComentario, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.Aceptar();
        QVERIFY(w.isVisible());
        // The mark has to survive the refusal, otherwise a second accept would find nothing to
        // save and the user's edit would be lost unnoticed.
        QVERIFY(w.HayMarcadas());
        QVERIFY(Pruebas::TextosMostrados().last().startsWith(QStringLiteral("No tiene permiso para modificar las Horas y Kilometros Pactados")));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Otro'")), QStringLiteral("0"));
        // hide() sends no close event, so the marks still pending do not go through the window's
        // closing step.
        w.hide();
    }

    void altaValida_data()
    {
        QTest::addColumn<bool>("origen");
        QTest::addColumn<bool>("destino");
        QTest::addColumn<double>("horas");
        QTest::addColumn<QString>("mensaje");
        // Each row breaks one condition. The first two carry 2.0 hours so that the check on the
        // values cannot be what stops them; the third has both stops and, since the kilometres are
        // never set, no value at all.
        QTest::newRow("sin origen") << false << true << 2.0 << "Debe seleccionar una parada de origen";
        QTest::newRow("sin destino") << true << false << 2.0 << "Debe seleccionar una parada de destino";
        QTest::newRow("sin valores") << true << true << 0.0 << "Se debe seleccionar un valor valido para horas o Km pactados";
    }
    void altaValida()
    {
        QFETCH(bool, origen);
        QFETCH(bool, destino);
        QFETCH(double, horas);
        QFETCH(QString, mensaje);
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        frmEmpresasHorasKmPactadosAlta a;
        // The missing stop is tried in two forms: an empty text for the origin and a text that is
        // in no list for the destination. Valid stops come from different positions, 0 and 1, of
        // the table's own combos. The texts are set before the combos are handed over.
        a.ParadaOrigen = origen ? w.cmbParadaOrigen->itemText(0) : QString();
        a.ParadaDestino = destino ? w.cmbParadaDestino->itemText(1) : QStringLiteral("999 Ninguna");
        a.SetCombosParadaOrigen(w.cmbParadaOrigen);
        a.SetCombosParadaDestino(w.cmbParadaDestino);
        a.fpHorasPactadas->SetValor(horas);
        a.Aceptar();
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
        // Neither insert may have been recorded as done after a failed check.
        QVERIFY(!a.HorasInsertadas && !a.KmInsertados);
    }

    void altaQueFallaAMitadQuedaAbiertaConLoQueSeGrabo()
    {
        Sesion s;
        // The trigger makes SQLite abort the kilometres insert while the hours insert goes
        // through. ABORT undoes just the failing statement, so the hours row written before it
        // stays. The trigger has a name so that it can be dropped further down.
        s.Sql(QStringLiteral("CREATE TRIGGER KmNo BEFORE INSERT ON Empresas_Paradas_Km_Pactados BEGIN SELECT RAISE(ABORT, 'sin km'); END"));
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        frmEmpresasHorasKmPactadosAlta a;
        a.SetEmpresa(w.cmbEmpresas->currentText());
        // The dialog is not opened from the table here, so the test hands over what it needs
        // itself. 1 is the EmpresaId that goes with ZOL in the queries of these tests.
        a.EmpresaId = 1;
        a.UsuarioId = w.UsuarioId;
        a.ParadaOrigen = w.cmbParadaOrigen->itemText(0);
        a.ParadaDestino = w.cmbParadaDestino->itemText(1);
        a.SetCombosParadaOrigen(w.cmbParadaOrigen);
        a.SetCombosParadaDestino(w.cmbParadaDestino);
        a.fpHorasPactadas->SetValor(4.5);
        a.fpKmsPactados->SetValor(320);
        a.txtComentario->setText(QStringLiteral("Nuevo convenio"));
        a.show();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        a.Aceptar();
        QVERIFY(a.isVisible());
        QVERIFY(a.HorasInsertadas && !a.KmInsertados);
        // The hours field going back to 0 is what leaves only the kilometres to send;
        // HorasInsertadas records that the hours are already stored.
        QCOMPARE(a.fpHorasPactadas->Valor(), 0.0);
        // Count and value in one text: one row with 4.5 hours gives "1/4.5". A second row would
        // change the first part.
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) || '/' || max(HorasPactados) FROM Empresas_Paradas_Horas_Pactadas WHERE Comentario = 'Nuevo convenio'")),
                 QStringLiteral("1/4.5"));
        // Once the fault is gone, a second accept sends only the kilometres.
        s.Sql(QStringLiteral("DROP TRIGGER KmNo"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        a.Aceptar();
        QVERIFY(!a.isVisible());
        QVERIFY(a.HorasInsertadas && a.KmInsertados);
        // Still one row after two accepts: the hours were not sent again.
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Horas_Pactadas WHERE Comentario = 'Nuevo convenio'")), QStringLiteral("1"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Nuevo convenio'")), QStringLiteral("1"));
    }

    // A new pair typed in the add dialog opened from the shown table: the
    // stops chosen from their lists, the agreed hours and kilometres typed
    // (a click into the field, the keys, Tab), saved and read back from the
    // table and from the table searched again. Zero in both is refused, the
    // largest a field takes is saved, one more is not taken.
    void altaTecleada_data()
    {
        QTest::addColumn<QString>("horas");
        QTest::addColumn<QString>("kms");
        QTest::addColumn<QString>("guardado");  // "horas/kms" stored; empty: nothing stored
        // Empty means that the save goes through. "-" is not a message but a marker for an entry
        // the field itself does not take, which sends the script down its own branch.
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("horas y kilómetros") << "4.5" << "320.25" << "4.50/320.25" << "";
        // Zero kilometres must insert no row in their table; the missing row is written as "-" in
        // the expected text.
        QTest::newRow("solo horas") << "0.01" << "0" << "0.01/-" << "";
        QTest::newRow("ninguno") << "0" << "0" << "" << "Se debe seleccionar un valor valido para horas o Km pactados";
        QTest::newRow("los mayores") << "99999" << "99999" << "99999.00/99999.00" << "";
        // The 1 for the kilometres is never typed, because the script ends once the hours have
        // been refused.
        QTest::newRow("uno más que el mayor") << "100000" << "1" << "" << "-";
    }
    void altaTecleada()
    {
        QFETCH(QString, horas);
        QFETCH(QString, kms);
        QFETCH(QString, guardado);
        QFETCH(QString, mensaje);
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        const QString origen = w.cmbParadaOrigen->itemText(0), destino = w.cmbParadaDestino->itemText(1);
        QVERIFY2(!origen.isEmpty() && !destino.isEmpty(), "the demo gives the table no stops");
        const QString donde = QStringLiteral("Comentario = 'Nuevo convenio'");
        // A QVERIFY that fails inside the script leaves the script, not the test. This flag stays
        // false if the dialog never opens or if the script stops early, and it is checked after
        // the click on cmdNuevo.
        bool visto = false;
        // Registered before cmdNuevo is clicked, since the dialog is modal and the script has to
        // act while it is open. Capturing locals by reference works because the click happens
        // inside this same test.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmEmpresasHorasKmPactadosAlta"), [&](QWidget* v) {
            auto* a = static_cast<frmEmpresasHorasKmPactadosAlta*>(v);
            QVERIFY(Usuario::Mostrar(a));
            QVERIFY(Usuario::Elegir(a->cmbParadaOrigen, origen) && Usuario::Tab());
            QVERIFY(Usuario::Elegir(a->cmbParadaDestino, destino) && Usuario::Tab());
            QVERIFY(Usuario::Completar(a->fpHorasPactadas, horas));
            if (mensaje == QLatin1String("-")) {
                QVERIFY(CasosDeVales::NoTomado(a->fpHorasPactadas, a->cmdAceptar));
                visto = true;
                // The refused entry is replaced by 0, so the chosen stops are the only thing left
                // that "Cancelar" can ask about.
                QVERIFY(Usuario::EscribirSobre(a->fpHorasPactadas, QStringLiteral("0")) && Usuario::Tab());
                // The stops chosen are unsaved: "Cancelar" asks before they are lost.
                Pruebas::LimpiarGanchos();
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(a->cmdCancelar));
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{Pruebas::kPerderCambios});
                return;
            }
            QVERIFY(Usuario::Completar(a->fpKmsPactados, kms));
            QVERIFY(Usuario::Completar(a->txtComentario, QStringLiteral("Nuevo convenio")));
            // Cleared before the answer is given, so the exact comparisons below see only texts
            // shown from here on and the new answer is not cleared with the old ones.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            if (!mensaje.isEmpty()) {
                // Exactly one text: the values are checked before any question about saving is
                // asked.
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
                QVERIFY(a->isVisible());
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(a->cmdCancelar));
                // Nothing was cleared in between, so the list holds the refusal first and then the
                // question from "Cancelar".
                QCOMPARE(Pruebas::TextosMostrados(), (QStringList{mensaje, Pruebas::kPerderCambios}));
            }
            visto = true;
            Plataforma::GanchoMensajes::Responder(vb::vbYes);   // search again
        });
        QVERIFY(Usuario::Pulsar(w.cmdNuevo));
        QVERIFY(visto);
        // Two fixed decimals make the result comparable with the expected text: 4.5 reads "4.50".
        // When there is no row the value is an empty string.
        const QString hs = s.Valor(QStringLiteral("SELECT printf('%.2f', HorasPactados) FROM Empresas_Paradas_Horas_Pactadas WHERE ") + donde);
        const QString km = s.Valor(QStringLiteral("SELECT printf('%.2f', KmPactados) FROM Empresas_Paradas_Km_Pactados WHERE ") + donde);
        if (guardado.isEmpty()) {
            QCOMPARE(hs + km, QString());
            return;
        }
        // A missing row becomes "-" before joining: hours 0.01 without kilometres gives "0.01/-",
        // while 4.5 with 320.25 gives "4.50/320.25".
        QCOMPARE((hs.isEmpty() ? QStringLiteral("-") : hs) + u'/' + (km.isEmpty() ? QStringLiteral("-") : km), guardado);
        // The table, searched again, lists it.
        const int cComentario = Tabla::Columna(w.grdHorasPactadas, "Comentario");
        // Looking in the hours grid is enough, because the cases that store something all store
        // hours. The whole grid is scanned, so the new row may be at any position.
        bool listado = false;
        for (int f = 1; f <= w.grdHorasPactadas->MaxRows(); ++f)
            listado = listado || w.grdHorasPactadas->GetText(cComentario, f).trimmed() == QLatin1String("Nuevo convenio");
        QVERIFY(listado);
    }

    // The add dialog's inserts refused by the server, the hours' or the
    // kilometres' (after the hours were written): the refusal is the only
    // message, the dialog stays with what is left to send, and nothing
    // more is stored.
    void altaRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("guardado");  // "horas/kms" rows of the comment afterwards
        // The hours are sent first. If they are refused nothing is stored, hence "0/0"; if the
        // kilometres are refused the hours are already written, hence "1/0".
        QTest::newRow("las horas") << "Empresas_Paradas_Horas_Pactadas_Insert" << "0/0";
        QTest::newRow("los kilómetros") << "Empresas_Paradas_Km_Pactados_Insert" << "1/0";
    }
    void altaRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, guardado);
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        const QString origen = w.cmbParadaOrigen->itemText(0), destino = w.cmbParadaDestino->itemText(1);
        // True when the refused procedure is the one for the hours; it decides what the hours
        // field must show afterwards.
        const bool horas = procedimiento.contains(QLatin1String("Horas"));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmEmpresasHorasKmPactadosAlta"), [&](QWidget* v) {
            auto* a = static_cast<frmEmpresasHorasKmPactadosAlta*>(v);
            QVERIFY(Usuario::Mostrar(a));
            QVERIFY(Usuario::Elegir(a->cmbParadaOrigen, origen) && Usuario::Tab());
            QVERIFY(Usuario::Elegir(a->cmbParadaDestino, destino) && Usuario::Tab());
            QVERIFY(Usuario::Completar(a->fpHorasPactadas, QStringLiteral("4.5")));
            QVERIFY(Usuario::Completar(a->fpKmsPactados, QStringLiteral("320")));
            QVERIFY(Usuario::Completar(a->txtComentario, QStringLiteral("Nuevo convenio")));
            // Created once the fields are filled, and a local of the script, so the refusal is in
            // force for the accept and ends with the script.
            RechazoServidor r(procedimiento, QStringLiteral("El tramo está cerrado"), RechazoServidor::Forma::Error);
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            // One refused call, not two: the dialog does not try the same insert again by itself.
            QCOMPARE(r.Rechazadas(), 1);
            const QStringList textos = Pruebas::TextosMostrados();
            // Two texts are expected: the question answered with Yes, then the server's reason. A
            // success notice or a second error would make the size differ.
            QVERIFY2(textos.size() == 2 && textos.last().contains(QStringLiteral("El tramo está cerrado")), qPrintable(textos.join(u'|')));
            QVERIFY(a->isVisible());
            // Refused hours stay at 4.5 to be sent again. If the kilometres were refused, the
            // hours are already stored and their field is back to 0. The kilometres remain at 320
            // in both cases.
            QCOMPARE(a->fpHorasPactadas->Valor(), horas ? 4.5 : 0.0);
            QCOMPARE(a->fpKmsPactados->Valor(), 320.0);
            QCOMPARE(a->txtComentario->text(), QStringLiteral("Nuevo convenio"));
            // What was refused is unsaved: "Cancelar" asks before it is lost.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(a->cmdCancelar));
            // The third text, after the save question and the refusal. value() returns an empty
            // string when the list is shorter, so a missing question fails the comparison instead
            // of going out of range.
            QCOMPARE(Pruebas::TextosMostrados().value(2), Pruebas::kPerderCambios);
            Plataforma::GanchoMensajes::Responder(vb::vbNo);   // not searched again
        });
        QVERIFY(Usuario::Pulsar(w.cmdNuevo));
        // Both counts are read as a single text, in the same "horas/kms" form as the data rows.
        QCOMPARE(s.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Empresas_Paradas_Horas_Pactadas WHERE Comentario = 'Nuevo convenio') || "
                                        "'/' || (SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Nuevo convenio')")),
                 guardado);
    }

    // The table's marks typed in its cells and the save refused by the
    // server: the right taken away meanwhile, or any reason. The refusal is
    // the only message after the question; the window stays with its marks
    // and nothing is stored.
    void guardadoRechazado_data()
    {
        QTest::addColumn<bool>("sinDerecho");
        QTest::newRow("sin el derecho") << true;
        QTest::newRow("rechazo del servidor") << false;
    }
    void guardadoRechazado()
    {
        QFETCH(bool, sinDerecho);
        Sesion s(QStringLiteral("DESPACH"));
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Pulsar(w.cmdBuscar));
        QVERIFY2(w.grdKmPactados->MaxRows() > 0, "the demo has no agreed kilometres of ZOL");
        const int cComentario = Tabla::Columna(w.grdKmPactados, "Comentario");
        QVERIFY(Usuario::EscribirEnCelda(w.grdKmPactados, cComentario, 1, QStringLiteral("Otro")));
        QVERIFY(w.HayMarcadas());
        // Just one of the two is filled. Both are declared out here, not inside the if, because
        // they must still exist when cmdAceptar is clicked.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (sinDerecho)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Empresas_Paradas_Km_Pactados_Modificar"), [&s] {
                // Taken away just when the save calls the procedure: the window has been loaded,
                // searched and edited with the right still in place.
                s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Horas / Km Pactados por Tramo"));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Empresas_Paradas_Km_Pactados_Modificar"), QStringLiteral("El tramo está cerrado"),
                                                        RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        const QStringList textos = Pruebas::TextosMostrados();
        // The first text is the save question and the last one the refusal. contains() allows more
        // text around the reason.
        QVERIFY2(textos.size() == 2 && textos.last().contains(sinDerecho ? QStringLiteral("No tiene permiso para modificar las Horas y Kilometros Pactados")
                                                                          : QStringLiteral("El tramo está cerrado")),
                 qPrintable(textos.join(u'|')));
        QVERIFY(w.isVisible());
        QVERIFY(w.HayMarcadas());
        // The typed text must still be in its cell, so the user can try again without retyping it.
        QCOMPARE(w.grdKmPactados->GetText(cComentario, 1), QStringLiteral("Otro"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Otro'")), QStringLiteral("0"));
    }

    // A comment typed in the shown table and then another company, chosen
    // from the list, typed over the combo or taken from its picker: the
    // marked row is asked about once; "No" puts the company back and keeps
    // the rows and the mark; "Sí" empties both grids; nothing is stored.
    void otraEmpresaConMarcasPreguntaAntes_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("de la lista") << "lista";
        QTest::newRow("tecleada") << "tecla";
        QTest::newRow("con el selector") << "selector";
    }
    void otraEmpresaConMarcasPreguntaAntes()
    {
        QFETCH(QString, como);
        Sesion s;
        Tabla w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        const QString zol = w.cmbEmpresas->currentText();
        const QString otra = w.cmbEmpresas->itemText(w.cmbEmpresas->findText(QStringLiteral("RPA"), Qt::MatchStartsWith));
        QVERIFY2(zol.startsWith(QStringLiteral("ZOL")) && !otra.isEmpty(), "the demo lacks the companies ZOL and RPA");
        QVERIFY(Usuario::Pulsar(w.cmdBuscar));
        // Kept to prove that answering "No" leaves the searched rows as they were.
        const int filas = w.grdKmPactados->MaxRows();
        QVERIFY2(filas > 0, "the demo has no agreed kilometres of ZOL");
        const int cComentario = Tabla::Columna(w.grdKmPactados, "Comentario");
        QVERIFY(Usuario::EscribirEnCelda(w.grdKmPactados, cComentario, 1, QStringLiteral("Otro")));
        QVERIFY(w.HayMarcadas());
        // One step for the three ways of changing company, run twice: first answered "No", then
        // "Sí". It tells whether the helper saw the change take effect.
        const auto cambiar = [&] {
            if (como == QLatin1String("lista"))
                return Usuario::ElegirDeLista(w.cmbEmpresas, otra);
            // A single R is enough to leave ZOL; the test does not check which company it lands
            // on.
            if (como == QLatin1String("tecla"))
                return Usuario::EscribirSobre(w.cmbEmpresas, QStringLiteral("R"));
            // Registered inside the step, so that each run has its script ready before cmdEmpresas
            // opens the picker.
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmComboSeleccionarDeGrilla"), [](QWidget* v) {
                auto* selector = static_cast<frmComboSeleccionarDeGrilla*>(v);
                QTest::keyClicks(selector->grdGrillaASeleccionar, QStringLiteral("RPA"));
                selector->cmdAceptarGrafico->click();
            });
            return Usuario::Pulsar(w.cmdEmpresas);
        };
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // Refused: the step's own check sees the old company back.
        cambiar();
        // Taking the texts also empties the record, so the same comparison after "Sí" counts just
        // the second question. A list of exactly one shows that the change asks once, even though
        // putting the old company back changes the combo again.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(w.cmbEmpresas->currentText(), zol);
        // Text and index are compared separately, since a combo that can be typed in may show one
        // company while its index still points to another.
        QCOMPARE(w.cmbEmpresas->currentIndex(), w.cmbEmpresas->findText(zol));
        QCOMPARE(w.grdKmPactados->MaxRows(), filas);
        QCOMPARE(w.grdKmPactados->GetText(cComentario, 1), QStringLiteral("Otro"));
        QVERIFY(w.HayMarcadas());

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // This time the result is checked, as the change has to go through.
        QVERIFY(cambiar());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(w.grdHorasPactadas->MaxRows() + w.grdKmPactados->MaxRows(), 0);
        QVERIFY(!w.HayMarcadas());
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Empresas_Paradas_Km_Pactados WHERE Comentario = 'Otro'")), QStringLiteral("0"));
        // Nothing left to lose: the next company asks nothing.
        QVERIFY(Usuario::ElegirDeLista(w.cmbEmpresas, zol));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
    }

    void seleccionDeUnServicioGrabaLoElegido()
    {
        Sesion s;
        const QString id = ServicioConPactados(s);
        QVERIFY(!id.isEmpty());
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            // isVisibleTo asks whether the frame would show if its window did, so the answer does
            // not depend on the window being on screen yet.
            QVERIFY(!w->fraServicio2->isVisibleTo(w));
            vaSpread* g = w->grdHorasPactadas;
            QVERIFY(g->MaxRows() >= 1);
            // The last row is ticked, and the final query compares against the largest hours of
            // the pair, so the test relies on the last row offered holding that maximum.
            g->SetText(Selector::kColSel, g->MaxRows(), QStringLiteral("1"));
            // SetText only writes the cell; Tildar is called to do what follows from a tick.
            w->Tildar(g, g->MaxRows());
            // The value after the pick is shown with two decimals, so the cell's number is
            // formatted alike: 4.5 becomes "4.50". Picking hours must leave the kilometres as they
            // were, as the next check shows.
            QCOMPARE(w->Uno.txtHorasDespues->text(), QString::number(g->GetText(Selector::kColValor, g->MaxRows()).toDouble(), 'f', 2));
            QCOMPARE(w->Uno.txtKmDespues->text(), w->Uno.txtKmAntes->text());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            w->cmdAceptarSimple->click();
        });
        auto* w = Ventana::Instancia<Selector>();
        // Returns after the script has run and the window has been accepted, so the message and
        // the stored value can be checked straight away.
        w->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se asignaron los nuevos valores de Horas/Km Pactados"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT printf('%.2f', HorasPactadas) FROM Servicios WHERE ServicioId = ") + id),
                 s.Valor(QStringLiteral("SELECT printf('%.2f', max(HorasPactados)) FROM Empresas_Paradas_Horas_Pactadas h JOIN Servicios s"
                                        " ON s.ServicioId = %1 WHERE h.EmpresaId = 1 AND h.Anulado = 0 AND h.ParadaOrigen ="
                                        " (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)"
                                        " AND h.ParadaDestino = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido"
                                        " ORDER BY Orden DESC LIMIT 1)").arg(id)));
        // Carries out pending deleteLater calls now, while the session still exists, instead of
        // leaving the window to be deleted during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Cancelar" with nothing picked closes at once, as the close box and
    // Escape do; with a value picked it asks, and "No" keeps the pick.
    void cancelarPreguntaSoloTrasElegir()
    {
        Sesion s;
        const QString id = ServicioConPactados(s);
        QVERIFY2(!id.isEmpty(), "the demo has no ZOL service with agreed values on offer");
        // Hours and kilometres joined with a bar, so one comparison at the end covers both
        // columns.
        const QString antes = s.Valor(QStringLiteral("SELECT HorasPactadas || '|' || KmsPactados FROM Servicios WHERE ServicioId = ") + id);
        // Filled by the scripts and compared outside them, because a check that fails inside a
        // script would not stop the test.
        QStringList sinElegir, alElegir, alSalir;
        bool abiertaTrasNo = false, marcadaTrasNo = false, cerrada = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [&](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Pulsar(w->cmdCancelarSimple));
            sinElegir = Pruebas::TomarTextosMostrados();
            cerrada = !w->isVisible();
        });
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QVERIFY(cerrada);
        QCOMPARE(sinElegir, QStringList());

        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [&](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            QVERIFY(Usuario::Mostrar(w));
            vaSpread* g = w->grdHorasPactadas;
            QVERIFY(g->MaxRows() >= 1);
            // A real click on the cell, unlike the SetText and Tildar pair of the previous test,
            // so the way from the mouse to HayCambios is covered too.
            QVERIFY(Usuario::ClicCelda(g, Selector::kColSel, 1));
            QVERIFY(w->HayCambios());
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Pulsar(w->cmdCancelarSimple));
            alElegir = Pruebas::TomarTextosMostrados();
            // Read before the second "Cancelar", which does close the window.
            abiertaTrasNo = w->isVisible();
            marcadaTrasNo = g->GetText(Selector::kColSel, 1) == QLatin1String("1");
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdCancelarSimple));
            alSalir = Pruebas::TomarTextosMostrados();
            cerrada = !w->isVisible();
        });
        // Still true from the first opening; without the reset the last check could pass with a
        // window that never closed.
        cerrada = false;
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QCOMPARE(alElegir, QStringList{QStringLiteral("Desea salir sin guardar las modificaciones?")});
        QVERIFY(abiertaTrasNo);
        QVERIFY(marcadaTrasNo);
        QCOMPARE(alSalir, QStringList{QStringLiteral("Desea salir sin guardar las modificaciones?")});
        QVERIFY(cerrada);
        QCOMPARE(s.Valor(QStringLiteral("SELECT HorasPactadas || '|' || KmsPactados FROM Servicios WHERE ServicioId = ") + id), antes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void seleccionRechazadaNoDiceExitoYNadaOfrecidoNoSeMuestra()
    {
        Sesion s(QStringLiteral("DESPACH"));
        // The right is named after the hours, but the script ticks a kilometres row: the save must
        // be refused for that one as well.
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Modificar HorasPactadas"));
        const QString id = ServicioConPactados(s);
        bool abierta = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar"), [&abierta](QWidget* v) {
            auto* w = static_cast<Selector*>(v);
            vaSpread* g = w->grKmPactados;
            g->SetText(Selector::kColSel, 1, QStringLiteral("1"));
            w->Tildar(g, 1);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            w->Aceptar();
            // Read before close(), which would hide the window and make the check meaningless.
            abierta = w->isVisible();
            QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("Se asignaron los nuevos valores de Horas/Km Pactados")));
            w->close();
        });
        // Read before the window opens, to show that the refused save left the service untouched.
        const QString antes = s.Valor(QStringLiteral("SELECT KmsPactados FROM Servicios WHERE ServicioId = ") + id);
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(id.toInt(), -1, false);
        QVERIFY(abierta);
        QCOMPARE(s.Valor(QStringLiteral("SELECT KmsPactados FROM Servicios WHERE ServicioId = ") + id), antes);
        // A service with nothing offered: no window.
        const QString sinNada = s.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Recorrido IS NULL LIMIT 1"));
        // The selector was opened in the first half, so the record of opened windows is emptied
        // and the last check concerns only the next call.
        Plataforma::GanchoModal::Limpiar();
        // If the demo has no service without a journey, the id 999999 is used instead, and no
        // window is expected for it either.
        Ventana::Instancia<Selector>()->ObtenerHorasKmPactados(sinNada.isEmpty() ? 999999 : sinNada.toInt(), -1, false);
        QVERIFY(!Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmServiciosHorasKmPactadosSeleccionar")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
// The class has Q_OBJECT and is declared in a .cpp, so the moc output is included after it;
// without that include its meta-object code would be missing when linking.
ZOLM_PRUEBA(PruebaHorasKmPactados)
#include "tst_HorasKmPactados.moc"
