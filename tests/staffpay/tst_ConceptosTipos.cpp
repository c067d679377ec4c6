// The concept types against a fresh demo database: the list with its
// annulled types and the rights its design procedure gives, the editor's
// checks and save (a refusal and a failed statement keep the input), and
// the copy between companies with a refusal part-way.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "ConceptosDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "staffpay/concepts/frmConceptosTipos.h"
#include "staffpay/concepts/frmConceptosTiposABM.h"
#include "staffpay/concepts/frmConceptosTiposCopiar.h"

using ConceptosDePrueba::Celda;
using ConceptosDePrueba::FilaDe;
using ConceptosDePrueba::Sesion;

// Drives the three concept-type windows in-process and then reads the database to see what really
// changed. A test first builds a Sesion, next the window, which gets its data from Cargar, and
// then acts on the widgets or calls the window's own methods. The answer to a question box is set
// with GanchoMensajes::Responder before the call that asks it. Outcomes are checked twice: by the
// texts of the messages shown and by SQL run through the Sesion, so a window that merely looks
// right does not pass.
class PruebaConceptosTipos : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmConceptosTiposABM> Editor(const QString& empresa = QStringLiteral("ZOL"))
    {
        // Empresa has to be set before Cargar, which loads the editor for that company.
        // TipoOperacion is left at its default, with which Grabar adds a new type; a test that
        // modifies one sets it to 1 itself. A Sesion must exist before this is called.
        auto e = std::make_unique<frmConceptosTiposABM>();
        e->Empresa = empresa;
        e->Cargar();
        return e;
    }

private slots:
    void listaConAnuladosYActivacion()
    {
        Sesion s;
        frmConceptosTipos w;
        w.Cargar();
        QCOMPARE(w.cboEmpresa->currentText(), QStringLiteral("ZOL Zolm Bus"));
        // The annulled types are left out of these five rows, which is why the search for
        // Refrigerio below finds nothing.
        QCOMPARE(w.grd->MaxRows(), 5);
        QVERIFY(w.cmdAgregar->isEnabled() && w.cmdCopiarConceptos->isEnabled());
        // FilaDe gives 0 when no row matches: data rows count from 1, so 0 can never be a real
        // hit.
        QCOMPARE(FilaDe(w.grd, 2, QStringLiteral("Refrigerio")), 0);
        w.chkMuestraAnulados->setChecked(true);
        const int fila = FilaDe(w.grd, 2, QStringLiteral("Refrigerio"));
        QVERIFY(fila > 0);
        w.grd->SetActiveCell(2, fila);
        // The caption depends on the row passed in. On an annulled row the button offers to
        // activate, so the same button and the same click undo an annulment.
        w.ActualizarBotonAnular(fila);
        QCOMPARE(w.cmdAnular->text(), QStringLiteral("Activa&r"));
        // Modifying an annulled type stops at this message and no editor opens. The type has to be
        // activated first.
        w.cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Tipo de concepto se encuentra Anulado."));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // The click asks for confirmation, so the Yes has to be in place beforehand. The value
        // read from the table afterwards proves that the row changed and not just the message.
        w.cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Tipo de Concepto se Activó con Exito."));
        QCOMPARE(s.Valor(QStringLiteral("SELECT Anulado FROM Conceptos_Tipos WHERE Descripcion = 'Refrigerio'")), QStringLiteral("0"));
        // Every company: the company column tells the rows apart.
        w.chkTodasEmpresas->setChecked(true);
        // Ticking the box for all companies empties the company combo, so the list no longer
        // belongs to one company.
        QVERIFY(w.cboEmpresa->currentText().isEmpty());
        // The annulled types are still being shown and Refrigerio is active by now. Eight is ZOL's
        // six, the first five plus Refrigerio, and the two types of RPA.
        QCOMPARE(w.grd->MaxRows(), 8);
        QVERIFY(FilaDe(w.grd, 6, QStringLiteral("RPA Rápido Pampeano")) > 0);
    }

    // An annulment the server refuses says so once and leaves the type as
    // it was; a call that fails shows the driver's message alone.
    void unaAnulacionRechazadaLoDiceUnaVez_data()
    {
        // The two cases differ in who words the message. A plain return code carries no text, so
        // the window supplies its own; a failed call brings the driver's text, which must appear
        // without the window's general one.
        QTest::addColumn<bool>("sinRespuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << false << "Error al realizar la operación.";
        QTest::newRow("sin respuesta") << true << "Se perdió la conexión con el servidor";
    }
    void unaAnulacionRechazadaLoDiceUnaVez()
    {
        QFETCH(bool, sinRespuesta);
        QFETCH(QString, mensaje);
        Sesion s;
        frmConceptosTipos w;
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(w.grd->MaxRows() > 0);
        // A real click on the cell makes row 1 the current one, which needs the window to be shown
        // first.
        QVERIFY(Usuario::ClicCelda(w.grd, 2, 1));
        const QString descripcion = w.grd->GetText(2, 1).trimmed();
        const QString estado = QStringLiteral("SELECT Anulado FROM Conceptos_Tipos WHERE Descripcion = '%1'").arg(descripcion);
        // The row must start out active. On an annulled one the same button would activate it, and
        // the test would exercise the opposite operation.
        QCOMPARE(s.Valor(estado), QStringLiteral("0"));
        // The refusal stays in force until the end of the test. In the first case it is a return
        // value of 1 with no text, in the second an error carrying the message.
        RechazoServidor r(QStringLiteral("Conceptos_Tipo_Anular"), sinRespuesta ? mensaje : QString(),
                          sinRespuesta ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w.cmdAnular));
        QCOMPARE(r.Rechazadas(), 1);
        const QStringList textos = Pruebas::TextosMostrados();
        // Two texts are the confirmation question and one error. A third would mean that the
        // failure was reported twice.
        QVERIFY2(textos.size() == 2, qPrintable(textos.join(u'|')));
        QVERIFY(textos.last().contains(mensaje));
        QCOMPARE(s.Valor(estado), QStringLiteral("0"));
        // Annulled types are not being shown, so a row wrongly treated as annulled would be gone
        // from the list and FilaDe would give 0 instead of 1.
        QCOMPARE(FilaDe(w.grd, 2, descripcion), 1);
    }

    void sinElDerechoNoSeEditaNiSeGraba()
    {
        Sesion s(QStringLiteral("DESPACH"));
        // The right is taken away before the window is loaded, because Cargar is what sets the
        // buttons from the user's rights.
        s.QuitarDerecho(QStringLiteral("DESPACH"), QStringLiteral("Tipos de Conceptos"));
        frmConceptosTipos w;
        w.Cargar();
        for (QPushButton* b : {w.cmdAgregar, w.cmdModificar, w.cmdAnular, w.cmdCopiarConceptos})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        // Looking and printing do not need the right, so these two buttons stay enabled.
        QVERIFY(w.cmdConsultar->isEnabled() && w.cmdImprimir->isEnabled());
        // The server refuses the write itself, whatever the client shows.
        auto e = Editor();
        e->txtDescripcion->setText(QStringLiteral("Sin permiso"));
        // A value type is ticked so that the editor's own checks pass. Otherwise Grabar would stop
        // at the missing value type and the server's refusal would not be reached.
        e->chkPorHoras->setChecked(true);
        QVERIFY(!e->Grabar());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No tiene permiso para modificar los Tipos de Conceptos"));
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Conceptos_Tipos WHERE Descripcion = 'Sin permiso'")), QStringLiteral("0"));
    }

    void editorValida_data()
    {
        // Each row breaks one rule and satisfies those checked before it, so its message shows
        // which check stopped the save. The value type is ticked in all rows but the last.
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<bool>("vigencia");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<bool>("kms");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin empresa") << "" << "X" << false << "" << "" << true << "Debe ingresar una Empresa para el Tipo de Concepto";
        QTest::newRow("empresa desconocida") << "QQQ" << "X" << false << "" << "" << true << "Debe ingresar una Empresa para el Tipo de Concepto";
        // Blanks alone count as no description.
        QTest::newRow("nombre en blanco") << "ZOL" << "   " << false << "" << "" << true << "Debe ingresar una descripción para el Tipo de Concepto";
        QTest::newRow("sin desde") << "ZOL" << "X" << true << "" << "10/05/2026" << true << "Debe ingresar Vigencia Desde";
        // 01/01/1900 stands for no date, so it gives the same message as an empty field.
        QTest::newRow("desde de ninguna fecha") << "ZOL" << "X" << true << "01/01/1900" << "10/05/2026" << true << "Debe ingresar Vigencia Desde";
        QTest::newRow("sin hasta") << "ZOL" << "X" << true << "10/05/2026" << "" << true << "Debe ingresar Vigencia Hasta";
        QTest::newRow("al revés") << "ZOL" << "X" << true << "11/05/2026" << "10/05/2026" << true << "Vigencia Desde no puede ser mayor a Vigencia Hasta";
        // From and to on the same day is a valid period: this row passes the order check and is
        // stopped by the value type that follows it.
        QTest::newRow("sin tipo de valor") << "ZOL" << "X" << true << "10/05/2026" << "10/05/2026" << false << "Debe indicar el Tipo de Valor";
    }
    void editorValida()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, descripcion);
        QFETCH(bool, vigencia);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(bool, kms);
        QFETCH(QString, mensaje);
        Sesion s;
        auto e = Editor(empresa);
        e->txtDescripcion->setText(descripcion);
        if (vigencia) {
            // Ticking fills in today's date, so the row's own texts are set after the click and
            // replace it. An empty text then really leaves the field empty.
            e->chkVigencia->click();
            e->txtVigenciaDesde->SetValue(desde);
            e->txtVigenciaHasta->SetValue(hasta);
        }
        e->chkPorKilometros->setChecked(kms);
        // Calls the check alone, so nothing is sent to the server and the message can come just
        // from the editor.
        QVERIFY(!e->ValidarDatos());
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
    }

    void vigenciaSeEnviaComoDiasCompletosYUnaSinVigenciaVacia()
    {
        Sesion s;
        auto e = Editor();
        // Ticking brings today's date; unticking empties both fields.
        e->chkVigencia->click();
        QVERIFY(!e->txtVigenciaDesde->Vacio());
        e->chkVigencia->click();
        QVERIFY(e->txtVigenciaDesde->Vacio() && e->txtVigenciaHasta->Vacio());
        // The blanks around the name are stored as typed, and the queries below have to look for
        // it with them.
        e->txtDescripcion->setText(QStringLiteral(" Peaje "));
        e->chkPorKilometros->setChecked(true);
        QVERIFY(e->Grabar());
        // The three columns are joined into one text: 'nula' for a null start date, 1 for by
        // kilometres and 0 for by hours. Without a validity the dates must be stored as null, not
        // as today's date or an empty text.
        QCOMPARE(s.Valor(QStringLiteral("SELECT coalesce(VigenciaDesde, 'nula') || PorKilometros || PorHoras FROM Conceptos_Tipos"
                                        " WHERE Descripcion = ' Peaje '")),
                 QStringLiteral("nula10"));
        auto m = Editor();
        // From here the editor modifies the type just saved. The operation, the id and the current
        // values are assigned first, and CargarDatosIniciales then carries them into the widgets;
        // called earlier, it would have nothing to show.
        m->TipoOperacion = 1;
        m->Id = s.Valor(QStringLiteral("SELECT ConceptoTipoID FROM Conceptos_Tipos WHERE Descripcion = ' Peaje '")).toLong();
        m->Descripcion = QStringLiteral("Peaje");
        m->VigenciaDesde = QStringLiteral("01/03/2026");
        m->VigenciaHasta = QStringLiteral("31/03/2026");
        m->PorKilometros = true;
        m->BloqueaKms = m->BloqueaHs = m->BloqueaEmpresa = true;
        m->CargarDatosIniciales();
        // Nobody ticks the validity box here: it comes on because the type has dates.
        QVERIFY(m->chkVigencia->isChecked());
        QVERIFY(m->Grabar());
        // The end date goes out as 23:59 of its day, so 31/03 still belongs to the period. With
        // 00:00 the last day would be lost.
        QCOMPARE(s.Valor(QStringLiteral("SELECT VigenciaDesde || '|' || VigenciaHasta FROM Conceptos_Tipos WHERE Descripcion = 'Peaje'")),
                 QStringLiteral("2026-03-01 00:00:00|2026-03-31 23:59:00"));
    }

    void unRechazoYUnaSentenciaFallidaDejanElEditorConLoEscrito()
    {
        Sesion s;
        auto e = Editor();
        // The demo has 'Horas extra' for ZOL. The small h shows that the server compares names
        // without regard to case.
        e->txtDescripcion->setText(QStringLiteral("horas extra"));
        e->chkPorHoras->setChecked(true);
        QVERIFY(!e->Grabar());
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("Ya existe un Tipo de Concepto con la descripción 'horas extra' en la empresa ZOL"));
        QCOMPARE(e->txtDescripcion->text(), QStringLiteral("horas extra"));
        // A statement that fails reports no row either: it is no save.
        s.Sql(QStringLiteral("ALTER TABLE Conceptos_Tipos RENAME TO Conceptos_Tipos_Aparte"));
        // The name is changed to one not in use, so the failure below can come just from the
        // missing table and not from the duplicate.
        e->txtDescripcion->setText(QStringLiteral("Viático de montaña"));
        QVERIFY(!e->Grabar());
        QCOMPARE(e->txtDescripcion->text(), QStringLiteral("Viático de montaña"));
    }

    void copiaConUnRechazoNoCreaDosVeces()
    {
        Sesion s;
        frmConceptosTiposCopiar c;
        c.Cargar();
        // The same company on both sides gives a message and keeps the copy button off. Picking
        // RPA as destination afterwards is enough to enable it.
        ConceptosDePrueba::ElegirEmpresa(c.cboEmpresaOrig, QStringLiteral("ZOL"));
        ConceptosDePrueba::ElegirEmpresa(c.cboEmpresaDest, QStringLiteral("ZOL"));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Las empresas Origen y Destino no pueden ser iguales"));
        QVERIFY(!c.cmdCopiar->isEnabled());
        ConceptosDePrueba::ElegirEmpresa(c.cboEmpresaDest, QStringLiteral("RPA"));
        QVERIFY(c.cmdCopiar->isEnabled());
        // The destination grid begins with RPA's two own types. The copies are added after them,
        // as rows 3 to 5.
        QCOMPARE(c.grdDestino->MaxRows(), 2);
        const QStringList elegidos = {QStringLiteral("Horas extra"), QStringLiteral("Ripio"), QStringLiteral("Viático por kilómetro")};
        for (const QString& nombre : elegidos)
            c.grdOrigen->SetFilaSeleccionada(FilaDe(c.grdOrigen, 2, nombre), true);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);   // the name RPA already has
        // Answering Yes keeps the repeated name among the copies. The clash is left for the server
        // to refuse on saving, which is the refusal part-way that this test needs.
        c.Copiar();
        QCOMPARE(c.grdDestino->MaxRows(), 5);
        QVERIFY(c.EsCopiada(3) && c.EsCopiada(5) && !c.EsCopiada(1));
        // Own rows are not removed.
        c.grdDestino->SetFilaSeleccionada(1, true);
        c.Eliminar();
        QCOMPARE(c.grdDestino->MaxRows(), 5);
        // The mark is taken off again so that the later removal acts on row 5 alone.
        c.grdDestino->SetFilaSeleccionada(1, false);
        // The rows are saved one by one and not as a whole: the third is refused while the first
        // two are already stored and stay so.
        c.Grabar();
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("Ya existe un Tipo de Concepto con la descripción 'Viático por kilómetro' en la empresa RPA"));
        // Gives one text per copied type with its two value flags and the day and month of its
        // end, or '-' for none. 'Horas extra:01:-' is by hours, not by kilometres, without an end;
        // Ripio's 11 is both.
        const QString copiados = QStringLiteral(
            "SELECT group_concat(Descripcion || ':' || PorKilometros || PorHoras || ':' || coalesce(strftime('%d/%m', VigenciaHasta), '-'), ',')"
            " FROM (SELECT * FROM Conceptos_Tipos WHERE Empresa = 'RPA' AND Descripcion IN ('Horas extra', 'Ripio') ORDER BY Descripcion)");
        // The copy keeps the end of the demo's own validity.
        const QString fin = s.Valor(QStringLiteral(
            "SELECT strftime('%d/%m', VigenciaHasta) FROM Conceptos_Tipos WHERE Empresa = 'ZOL' AND Descripcion = 'Ripio'"));
        // An empty end would make the comparison below fail without telling why, so the missing
        // demo data is named here.
        QVERIFY2(!fin.isEmpty(), "the demo has no ZOL concept type 'Ripio' with an end of validity");
        QCOMPARE(s.Valor(copiados), QStringLiteral("Horas extra:01:-,Ripio:11:") + fin);
        // The created rows are own rows now: a second save sends only the refused one.
        QVERIFY(!c.EsCopiada(3) && !c.EsCopiada(4) && c.EsCopiada(5));
        c.Grabar();
        // Four is RPA's two own types and the two created by the first save. The second save added
        // nothing.
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Conceptos_Tipos WHERE Empresa = 'RPA'")), QStringLiteral("4"));
        // Without the refused row the save ends, and another copy can start.
        c.grdDestino->SetFilaSeleccionada(5, true);
        c.Eliminar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        c.Grabar();
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("Se guardaron los cambios exitosamente.\n¿Desea realizar una nueva copia de conceptos?"));
        // Yes to a new copy empties the destination and the origin's list, so the next copy starts
        // from the choice of companies.
        QVERIFY(c.cboEmpresaDest->currentText().isEmpty() && c.grdOrigen->MaxRows() == 0);
    }

    // A type typed in the shown editor and refused by the server: another
    // user made one of that name meanwhile, the right was taken away
    // meanwhile, or the statement fails. The refusal is the only message,
    // the editor keeps what was typed and no type is stored.
    void grabacionRechazada_data()
    {
        QTest::addColumn<QString>("cambio");  // empty: the call fails with the message
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("quedan");  // types of that name afterwards
        // The other user's row is inserted just before the editor's call reaches the server, when
        // the editor's own checks are already over. That row is the one type left.
        QTest::newRow("otro usuario lo creó")
            << "INSERT INTO Conceptos_Tipos (Empresa, Descripcion, PorKilometros, PorHoras, Anulado, AltaUsuario, AltaFecha) "
               "VALUES ('ZOL', 'Viático de montaña', 1, 0, 0, 'OTRO', '2026-01-01')"
            << "Ya existe un Tipo de Concepto con la descripción 'Viático de montaña' en la empresa ZOL" << 1;
        // Takes the right from SUPERV, the user the default Sesion runs as, once the editor is
        // already open.
        QTest::newRow("sin el derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo = (SELECT Legajo FROM "
                                           "Usuarios WHERE Usuario = 'SUPERV') AND Accion = (SELECT Accion FROM Seguridad_Acciones "
                                           "WHERE Descripcion = 'Tipos de Conceptos')"
                                        << "No tiene permiso para modificar los Tipos de Conceptos" << 0;
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor" << 0;
    }
    void grabacionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(int, quedan);
        Sesion s;
        auto e = Editor();
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Completar(e->txtDescripcion, QStringLiteral("Viático de montaña")));
        QVERIFY(Usuario::Pulsar(e->chkPorKilometros));
        // Just one of the two is created, according to the case. Both are declared at this level
        // so that the one in use is still alive when the save is pressed; inside the branch it
        // would end before that.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Conceptos_Tipos_ABM"), mensaje, RechazoServidor::Forma::Error);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Conceptos_Tipos_ABM"), [&s, cambio] { s.Sql(cambio); });
        // Clears what the hooks hold before the save, so the single message counted below is the
        // one the save produces. No answer is set, since this save asks nothing.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QVERIFY(e->isVisible());
        QCOMPARE(e->txtDescripcion->text(), QStringLiteral("Viático de montaña"));
        QVERIFY(e->chkPorKilometros->isChecked());
        QCOMPARE(s.Valor(QStringLiteral("SELECT count(*) FROM Conceptos_Tipos WHERE Descripcion = 'Viático de montaña'")),
                 QString::number(quedan));
    }
};
// The class has Q_OBJECT and is defined in a .cpp, so the moc output included below has to come
// after it in this same file.
ZOLM_PRUEBA(PruebaConceptosTipos)
#include "tst_ConceptosTipos.moc"
