// The commission marks of a dated service: the rows the save sends (changed
// or marked), the recorded change, a refused save that keeps the window
// open, and the history of a service and of a model.
#include <QLineEdit>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "pricing/commissions/frmServiciosComisionAgencias.h"
#include "pricing/commissions/frmServiciosComisionAgenciasHist.h"

namespace {
namespace tst_ComisionesInterno {

// A demo service: its id, code, departure as the board's grid holds it (day
// first) and as the calls carry it (month first).
struct Servicio {
    // Both texts come from the same stored Fecha: a departure on 17 December 2026 at 00:30 is
    // "17/12/2026 00:30" in fecha and "12/17/2026 00:30" in mesPrimero.
    QString id, codigo, fecha, mesPrimero;
};

// The first active ZOL service of the demo with every agency's mark set to 0
// but the first agency's, set to 1.
Servicio ConMarcasUnoCeroCero(PreciosDePrueba& p)
{
    // The earliest matching departure is taken. The tests check that id is not empty before they
    // open a window, so a demo without such a service fails with a message of its own.
    Servicio s;
    s.id = p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND "
                                  "Recorrido = 101 ORDER BY Fecha LIMIT 1"));
    s.codigo = p.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + s.id);
    s.fecha = p.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
    s.mesPrimero = p.Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + s.id);
    // A row is written for each agency linked to ZOL, active or not, so the starting marks do not
    // depend on what the demo already holds for this service.
    p.Sql(QString("INSERT OR REPLACE INTO Agencias_Empresas_Servicios (ServicioId, Agencia, Comision, Usuario, Fecha) "
                         "SELECT %1, ae.Agencia, 0, 'SUPERV', " + Pruebas::AhoraSql() + " FROM Agencias_Empresas ae WHERE ae.Empresa = 'ZOL'")
              .arg(s.id));
    // The lowest code among the active agencies gets the 1. The tests expect that agency in row 1
    // of the grid, so this choice and the grid's order must agree.
    p.Sql(QStringLiteral("UPDATE Agencias_Empresas_Servicios SET Comision = 1 WHERE ServicioId = %1 AND Agencia = "
                         "(SELECT min(ae.Agencia) FROM Agencias_Empresas ae JOIN Agencias a ON a.Agencia = ae.Agencia "
                         "WHERE ae.Empresa = 'ZOL' AND a.Activa = 'S')")
              .arg(s.id));
    return s;
}

// Reads the mark from the table, not from the grid, so a test can tell a stored mark from one that
// is only clicked.
QString Marca(const PreciosDePrueba& p, const Servicio& s, const QString& agencia)
{
    return p.Valor(QStringLiteral("SELECT Comision FROM Agencias_Empresas_Servicios WHERE ServicioId = %1 AND Agencia = '%2'")
                       .arg(s.id, agencia));
}

// Only the keys of the service are set here; the window is shown later, inside the modal script.
// Both dates go in day first, while the calls are expected month first, so the save has to turn
// them round.
frmServiciosComisionAgencias* Ventana(const Servicio& s, QWidget* padre)
{
    auto* v = new frmServiciosComisionAgencias(padre);
    v->Empresa = QStringLiteral("ZOL");
    v->Servicio = s.codigo;
    v->Fecha = s.fecha;
    v->FechaDMA = s.fecha;
    return v;
}

} // namespace tst_ComisionesInterno
} // namespace

// Each test builds its own PreciosDePrueba and scripts the modal window before opening it. A
// failed QVERIFY inside a script leaves only the script, so results are copied to outer variables
// and checked again once the modal call returns.
class PruebaComisiones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The marks clicked on the shown window: 1, 0, 0 becomes 0, 0, 1. The
    // save sends the rows changed or marked, stores the marks, records the
    // change once, and the service's history shows it.
    void seEnvianLasFilasCambiadasOMarcadasYSeRegistraElCambio()
    {
        namespace I = tst_ComisionesInterno;
        PreciosDePrueba p;
        const I::Servicio s = I::ConMarcasUnoCeroCero(p);
        QVERIFY2(!s.id.isEmpty(), "the demo has no active service of ZOL on route 101");
        // Counted beforehand because the demo may already hold recorded changes; the later checks
        // compare against this number, not against a fixed one.
        const int cambiosAntes = p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt();
        frmServiciosComisionAgencias* v = I::Ventana(s, &p.llamador);
        QStringList agencias;
        QList<LlamadaEnviada> llamadas;
        // Starts as true so that a script that stops early, before reading the window, fails the
        // check that the window closed.
        bool visible = true;
        const QString codigo = s.codigo;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosComisionAgencias"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdAgencias;
            QCOMPARE(v->txtEmpresa->text(), QStringLiteral("ZOL"));
            QCOMPARE(v->txtModelo->text(), codigo);
            QCOMPARE(v->txtFecha->text(), v->FechaDMA);
            // Three rows are needed because row 3 is clicked below and its code is read as
            // agencias[2]: grid rows count from 1, the list from 0.
            QVERIFY2(g->MaxRows() >= 3, "the demo gives ZOL fewer than three selling agencies");
            for (int f = 1; f <= g->MaxRows(); ++f)
                agencias << Celda(g, "Codigo", f).trimmed();
            QCOMPARE(Celda(g, "Comision", 1), QStringLiteral("1"));
            QCOMPARE(Celda(g, "Comision", 2), QStringLiteral("0"));
            const int col = ColumnaDe(g, QStringLiteral("Comision"));
            // A click on another column changes nothing.
            QVERIFY(Usuario::ClicCelda(g, ColumnaDe(g, QStringLiteral("Codigo")), 2));
            QCOMPARE(Celda(g, "Comision", 2), QStringLiteral("0"));
            // Each click flips the mark of its row: row 1 goes from 1 to 0 and row 3 from 0 to 1.
            // Row 2 keeps its 0, so it serves as the row that must not be sent.
            QVERIFY(Usuario::ClicCelda(g, col, 1));
            QVERIFY(Usuario::ClicCelda(g, col, 3));
            QCOMPARE(Celda(g, "Comision", 1) + Celda(g, "Comision", 3), QStringLiteral("01"));
            // Forgets the statements sent while loading, so that the calls counted afterwards are
            // those of the save alone.
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            llamadas = p.Llamadas();
            visible = v->isVisible();
        });
        Plataforma::MostrarModal(v);
        QVERIFY(!visible);
        QVERIFY(v->Exito);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // One call to clear, one for each of the two changed rows, and one to store. Row 2, still
        // 0 as it was loaded, adds none.
        QCOMPARE(llamadas.size(), 4);
        QCOMPARE(llamadas[0].procedimiento, QStringLiteral("Agencias_Empresas_Servicios_Tmp_Del"));
        // The two values before the user are the earlier mark and the new one: "1", "0" for the
        // agency unmarked here, "0", "1" for the one marked below.
        QCOMPARE(llamadas[1].argumentos, (QStringList{"ZOL", agencias[0], s.codigo, s.mesPrimero, "1", "0", "SUPERV"}));
        QCOMPARE(llamadas[2].argumentos, (QStringList{"ZOL", agencias[2], s.codigo, s.mesPrimero, "0", "1", "SUPERV"}));
        QCOMPARE(llamadas[3].procedimiento, QStringLiteral("Agencias_Empresas_Servicios_Ins"));
        QCOMPARE(llamadas[3].argumentos, (QStringList{"ZOL", s.codigo, s.mesPrimero, "SUPERV"}));
        QCOMPARE(I::Marca(p, s, agencias[0]), QStringLiteral("0"));
        QCOMPARE(I::Marca(p, s, agencias[1]), QStringLiteral("0"));
        QCOMPARE(I::Marca(p, s, agencias[2]), QStringLiteral("1"));
        // Two agencies changed but a single header is added; the agencies go in its detail rows,
        // checked next as code:before>after.
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt(), cambiosAntes + 1);
        QCOMPARE(p.Valor("SELECT group_concat(Agencia || ':' || ValorAnt || '>' || Valor, ' ') FROM (SELECT * FROM "
                         "Agencias_Empresas_HistDet WHERE Id = (SELECT max(Id) FROM Agencias_Empresas_Hist) ORDER BY Agencia)"),
                 agencias[0] + ":1>0 " + agencias[2] + ":0>1");
        delete v;

        // Opened again, the window shows the stored marks; unchanged, its
        // save sends the marked row alone and records nothing.
        frmServiciosComisionAgencias* otra = I::Ventana(s, &p.llamador);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosComisionAgencias"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(otra));
            QCOMPARE(Celda(otra->grdAgencias, "Comision", 1) + Celda(otra->grdAgencias, "Comision", 3), QStringLiteral("01"));
            p.odbc.Textos.clear();
            QVERIFY(Usuario::Pulsar(otra->cmdAceptar));
            // Only the calls that send a row are kept, since the save makes others too.
            llamadas = p.Llamadas(QStringLiteral("Agencias_Empresas_Servicios_Tmp_Ins"));
        });
        Plataforma::MostrarModal(otra);
        // Rows 1 and 2 are 0 before and after, so they are left out. Row 3 is sent although it did
        // not change, because it is marked.
        QCOMPARE(llamadas.size(), 1);
        QCOMPARE(llamadas[0].argumentos[1], agencias[2]);
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt(), cambiosAntes + 1);
        delete otra;

        // The service's history shows that change first, with its two agencies.
        frmServiciosComisionAgenciasHist h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = s.codigo;
        // The history takes the departure month first, unlike the commission window, which is
        // given it day first.
        h.Fecha = s.mesPrimero;
        h.Tipo = QStringLiteral("SE");
        QVERIFY(h.Cargar());
        QVERIFY(h.grdCabeceras->MaxRows() >= 1);
        QCOMPARE(Celda(h.grdCabeceras, "Usuario", 1).trimmed(), QStringLiteral("SUPERV"));
        // The details are already filled after Cargar, with no click on a header: the two rows are
        // the agencies of rows 1 and 3.
        QCOMPARE(h.grdDetalles->MaxRows(), 2);
    }

    // The marks' save refused by the server: the right taken away meanwhile,
    // the agency clicked no longer one that sells the company's services,
    // any reason, or the call fails. The refusal is the only message, the
    // window stays with the marks clicked, and no mark nor change is stored.
    void unaGrabacionRechazadaDejaLaVentanaAbierta_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        // A case with SQL in cambio alters the data behind the window, and one with an empty
        // cambio has the refusal simulated in the given forma. The %1 stands for the agency
        // clicked, known only once the grid is shown.
        QTest::newRow("sin el derecho") << SinDerecho(QStringLiteral("Asignar Comision Agencia")) << 0
                                        << "No posee permisos para asignar comisiones a las agencias";
        QTest::newRow("la agencia dejó de vender")
            << "DELETE FROM Agencias_Empresas WHERE Empresa = 'ZOL' AND Agencia = '%1'" << 0 << "La agencia %1 no vende servicios de la empresa";
        QTest::newRow("rechazo del servidor") << "" << int(RechazoServidor::Forma::Respuesta) << "El servicio está cerrado a la venta";
        QTest::newRow("falla la sentencia") << "" << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor";
    }
    void unaGrabacionRechazadaDejaLaVentanaAbierta()
    {
        namespace I = tst_ComisionesInterno;
        QFETCH(QString, cambio);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const I::Servicio s = I::ConMarcasUnoCeroCero(p);
        QVERIFY2(!s.id.isEmpty(), "the demo has no active service of ZOL on route 101");
        const int cambiosAntes = p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt();
        frmServiciosComisionAgencias* v = I::Ventana(s, &p.llamador);
        // Starts as false, the opposite of the test above, because here the window must be seen
        // still open.
        bool visible = false;
        QString agencia, marca;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosComisionAgencias"), [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(v));
            vaSpread* g = v->grdAgencias;
            QVERIFY2(g->MaxRows() >= 2, "the demo gives ZOL fewer than two selling agencies");
            agencia = Celda(g, "Codigo", 2).trimmed();
            QVERIFY(Usuario::ClicCelda(g, ColumnaDe(g, QStringLiteral("Comision")), 2));
            // Created after the window has loaded and the mark is clicked, so the refusal meets
            // the save and not the load.
            const RechazoOCambio rechazo(p.servidor, QStringLiteral("Agencias_Empresas_Servicios_Ins"),
                                         QString(cambio).replace(QStringLiteral("%1"), agencia),
                                         QString(mensaje).replace(QStringLiteral("%1"), agencia), RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            // Proves that the save got as far as the refused call; without it, a save stopped
            // earlier could be taken for the case under test.
            QVERIFY(rechazo.Alcanzado());
            // Read before "Cancelar", which ends the modal window and would hide whether the
            // refusal had left it open.
            visible = v->isVisible();
            marca = Celda(g, "Comision", 2);
            // The mark still unsaved, "Cancelar" asks before it is lost.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v->cmdCancelar));
        });
        Plataforma::MostrarModal(v);
        QVERIFY(visible);
        QCOMPARE(marca, QStringLiteral("1"));
        QVERIFY(!v->Exito);
        const QStringList textos = Pruebas::TextosMostrados();
        // Exactly two messages: the refusal, with the agency's code in place of %1, and then the
        // question asked by "Cancelar".
        QVERIFY2(textos.size() == 2 && textos.first().contains(QString(mensaje).replace(QStringLiteral("%1"), agencia))
                     && textos.last() == Pruebas::kPerderCambios,
                 qPrintable(textos.join(u'|')));
        // The grid showed 1 for this agency while the table still holds 0: the click was kept on
        // screen and not stored.
        QCOMPARE(I::Marca(p, s, agencia), QStringLiteral("0"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Agencias_Empresas_Hist").toInt(), cambiosAntes);
        delete v;
    }

    void elHistorialDeUnModeloMuestraSusCambios()
    {
        PreciosDePrueba p;
        // The oldest change with details only serves to choose a model that has a history.
        const QString modelo = p.Valor(QStringLiteral(
            "SELECT h.Modelo FROM Agencias_Empresas_Hist h WHERE h.Empresa = 'ZOL' AND h.Modelo IS NOT NULL AND EXISTS "
            "(SELECT 1 FROM Agencias_Empresas_HistDet d WHERE d.Id = h.Id) ORDER BY h.Id LIMIT 1"));
        QVERIFY2(!modelo.isEmpty(), "The demo has no ZOL commission change with its details");
        // The expected count belongs to the model's latest change, the one with the highest Id, as
        // the history must open on the details of its newest header.
        const QString detalles = p.Valor(QStringLiteral(
            "SELECT count(*) FROM Agencias_Empresas_HistDet WHERE Id = (SELECT max(Id) FROM Agencias_Empresas_Hist WHERE "
            "Empresa = 'ZOL' AND Modelo = '%1')").arg(modelo));
        frmServiciosComisionAgenciasHist h;
        h.Empresa = QStringLiteral("ZOL");
        h.Servicio = modelo;
        h.Tipo = QStringLiteral("MO");
        QVERIFY(h.Cargar());
        QVERIFY(h.grdCabeceras->MaxRows() >= 1);
        QCOMPARE(QString::number(h.grdDetalles->MaxRows()), detalles);
        // The type "MO" must lead to the models' procedure, with company and model and no
        // departure; the services' procedure must not be called at all.
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Agencias_Empresas_ModelosHist_Grilla"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].argumentos, (QStringList{"ZOL", modelo}));
        QVERIFY(p.Llamadas(QStringLiteral("Agencias_Empresas_ServiciosHist_Grilla")).isEmpty());
    }
};

ZOLM_PRUEBA(PruebaComisiones)

#include "tst_Comisiones.moc"
