// The history viewer of a service: the tree the server composes (the
// service a split comes from at the root, the asked service's node marked),
// every event code's label, picture and colour, keys that name no node, and
// the off-line audit of an off-line or deleted service.
#include "Pruebas.h"

#include <QPushButton>
#include <QTreeWidget>

#include "AplicacionGuionada.h"
#include "TableroDePrueba.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "services/tools/frmServiciosHistoriaConsulta.h"
#include "ui/frmAuditoriasCambios.h"

namespace {

// Returns the viewer loaded but not shown, which is why the tests ask isHidden of its button
// instead of isVisible. The fields have to be set before Cargar, which runs the query.
std::unique_ptr<frmServiciosHistoriaConsulta> AbrirHistoria(const QString& empresa, const QString& servicio,
                                                            const QString& fecha, bool fueraLinea = false,
                                                            const QString& id = QString())
{
    auto v = std::make_unique<frmServiciosHistoriaConsulta>();
    v->Fijar("Empresa", empresa).Fijar("Servicio", servicio).Fijar("Fecha", fecha);
    v->Fijar("FueraLinea", fueraLinea).Fijar("ServicioID", id);
    v->Cargar();
    return v;
}

// A node without a picture number reads as 0, since toInt of an empty QVariant is 0; the expected
// tables use 0 for "no picture".
int Imagen(const QTreeWidgetItem* nodo) { return nodo->data(0, frmServiciosHistoriaConsulta::RolImagen).toInt(); }
QString Clave(const QTreeWidgetItem* nodo) { return nodo->data(0, frmServiciosHistoriaConsulta::RolClave).toString(); }
// The underline is what tells the asked node apart. Bold alone is not enough: an unmarked root is
// bold too.
bool Marcado(const QTreeWidgetItem* nodo) { return nodo->font(0).underline() && nodo->font(0).bold(); }

int Nodos(const QTreeWidget* arbol)
{
    // The const_cast is there because QTreeWidgetItemIterator takes a non-const tree; nothing is
    // changed. The walk covers all levels, so nested nodes count as well.
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arbol)); *it; ++it)
        ++n;
    return n;
}

// The nodes the viewer shows, as "key" for the marked ones.
QStringList Marcados(const QTreeWidget* arbol)
{
    // Returns a list and not one key, so a test can tell no mark, one mark and several marks
    // apart.
    QStringList marcados;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arbol)); *it; ++it)
        if ((*it)->font(0).underline())
            marcados << Clave(*it);
    return marcados;
}

// A scripted history answer: the selected key, then rows of "Clave;Texto;Padre;Tipo".
Pruebas::RespuestaGuion RespuestaHistoria(const QString& seleccionado, const QStringList& filas)
{
    // Rows are split on ';' because the keys themselves contain '|'. Empty pieces are kept, so
    // "R;Raíz;;" gives the four values R, Raíz, "" and "", and each row needs exactly three
    // semicolons to fill the four columns.
    Pruebas::ConjuntoGuion nodos;
    nodos.columnas = {Col("Clave"), Col("Texto", Db::SqlTipo::VARCHAR, 250), Col("Padre"), Col("Tipo")};
    for (const QString& fila : filas) {
        QVariantList valores;
        for (const QString& v : fila.split(u';'))
            valores << v;
        nodos.filas << valores;
    }
    Pruebas::RespuestaGuion r;
    // The order of the sets matters: first the single value with the selected key, then the nodes.
    // With no rows the second set still carries its columns.
    r.conjuntos = {Pruebas::UnValor(Col("ClaveSeleccionado"), seleccionado), nodos};
    return r;
}

// A service of its own, without history, for the events a test writes.
constexpr const char* kServicioPrueba =
    "INSERT INTO Servicios (ServicioId, Empresa, Servicio, Fecha, Estado, Recorrido) "
    "VALUES (990001, 'ZOL', 'H001', '2030-01-15 10:00:00', 'AC', 101)";

} // namespace

// Most tests open the viewer on a SesionTablero database, where a service node has the key "S"
// plus its ServicioId and an event node "H" plus its HistoriaId. The test of keys uses a scripted
// answer instead, so it can send trees and selected keys of its own choosing. Nodes are checked
// through the roles and fonts read by the helpers above.
class PruebaHistoriaServicio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elRefuerzoCuelgaDelServicioQueDesdobla()
    {
        SesionTablero s;
        // Takes the first split in the demo. Pieces 0 to 2 are the company, code and departure of
        // the derived service, 3 is the id of the service it comes from, 4 the history record of
        // the split and 5 the code of the origin.
        const QStringList r = s.Valor("SELECT d.Empresa || '|' || d.Servicio || '|' || strftime('%d/%m/%Y %H:%M', d.Fecha)"
                                      " || '|' || h.ServicioId || '|' || h.HistoriaId || '|' || b.Servicio"
                                      " FROM ServiciosHistoria h JOIN Servicios d ON d.ServicioId = h.ServicioDerivadoId"
                                      " JOIN Servicios b ON b.ServicioId = h.ServicioId"
                                      " WHERE h.Tipo = 'DE' ORDER BY h.HistoriaId LIMIT 1")
                                  .split(u'|');
        // Stops here if the demo has no split or a column is NULL, as || with a NULL gives NULL in
        // SQLite; the indexes below rely on six pieces.
        QCOMPARE(r.size(), 6);
        // The split asked for, as the board holds its departure.
        auto v = AbrirHistoria(r[0], r[1], r[2]);
        // The audit button belongs to off-line services, and this one is opened with FueraLinea
        // false.
        QVERIFY(v->cmdHistorial->isHidden());
        QTreeWidgetItem* raiz = v->SSTree1->topLevelItem(0);
        QVERIFY(raiz);
        // The derived service was asked for, yet the root is its origin.
        QCOMPARE(Clave(raiz), "S" + r[3]);
        QVERIFY(raiz->text(0).startsWith(r[0] + " " + r[5] + " - "));
        QCOMPARE(Imagen(raiz), 5);
        QVERIFY(raiz->isExpanded() && raiz->font(0).bold() && !raiz->font(0).underline());
        // The asked service is marked at the split event, an "H" key, because inside this tree it
        // has no "S" node at the root.
        QCOMPARE(v->ClaveSeleccionado(), "H" + r[4]);
        QTreeWidgetItem* desdoble = v->Nodo("H" + r[4]);
        QVERIFY(desdoble);
        QCOMPARE(desdoble->parent(), raiz);
        QVERIFY(desdoble->text(0).startsWith("Desdoble -> " + r[0] + " " + r[1] + " " + r[2]));
        QCOMPARE(Imagen(desdoble), 2);
        QCOMPARE(desdoble->foreground(0).color(), QColor(0, 128, 128));
        QVERIFY(Marcado(desdoble));
        QCOMPARE(v->SSTree1->currentItem(), desdoble);
        // Checks the whole tree, so a second underlined node would fail even though the right one
        // is marked.
        QCOMPARE(Marcados(v->SSTree1), QStringList{"H" + r[4]});
        // The split's own history hangs under its node.
        QVERIFY(desdoble->childCount() > 0);
        QVERIFY(desdoble->child(0)->text(0).startsWith("Alta de refuerzo ("));
        QCOMPARE(Imagen(desdoble->child(0)), 17);

        // The departure it splits from: the same tree, the root marked.
        const QString salida = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + r[3]);
        // Opened from the origin, the tree must have the same number of nodes; only the mark
        // moves, from the event to the root.
        auto base = AbrirHistoria(r[0], r[5], salida);
        QCOMPARE(base->ClaveSeleccionado(), "S" + r[3]);
        QCOMPARE(Marcados(base->SSTree1), QStringList{"S" + r[3]});
        QCOMPARE(Nodos(base->SSTree1), Nodos(v->SSTree1));
    }

    void cadaCodigoConSuEtiquetaImagenYColor_data()
    {
        // "texto" is what the history table stores and "mostrado" what the node shows. A coded
        // event usually puts its label before the text, so AC with "Estado IN -> AC" reads
        // "Activación -> Estado IN -> AC".
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<int>("imagen");
        QTest::addColumn<QColor>("color");
        QTest::newRow("AC") << "AC" << "Estado IN -> AC" << "Activación -> Estado IN -> AC" << 7
                            << QColor(0, 200, 0);
        // This label has no blank before its arrow, unlike the others, and the comparison is
        // exact.
        QTest::newRow("IN sin blanco") << "IN" << "x" << "Inactivación-> x" << 6 << QColor(255, 0, 0);
        QTest::newRow("TR") << "TR" << "3 pax" << "Reubicación pax -> 3 pax" << 4 << QColor(255, 100, 0);
        QTest::newRow("IP") << "IP" << "p" << "Inhabilitación Paradas -> p" << 11 << QColor(150, 0, 150);
        QTest::newRow("CS") << "CS" << "c" << "Asignación de Clase de Servicio -> c" << 23
                            << QColor(200, 200, 0);
        QTest::newRow("OR") << "OR" << "7" << "Nro. Orden de Salida -> 7" << 29 << QColor(153, 126, 192);
        // An invalid QColor stands for a node without a colour of its own, even when it has a
        // label and a picture.
        QTest::newRow("IV sin color") << "IV" << "a" << "Asignación -> a" << 15 << QColor();
        // Some codes have a picture but no label, and the server's text is shown as it came.
        QTest::newRow("SE sin etiqueta") << "SE" << "Texto del servidor" << "Texto del servidor" << 17 << QColor();
        QTest::newRow("HP") << "HP" << "Horas" << "Horas" << 19 << QColor(255, 128, 0);
        // For SV the text decides: starting with "Viandas Eliminadas" gives picture 22 in red, and
        // anything else here gives 21 in blue. The next row shows that the case counts.
        QTest::newRow("viandas eliminadas") << "SV" << "Viandas Eliminadas: cena" << "Viandas Eliminadas: cena"
                                            << 22 << QColor(255, 0, 0);
        QTest::newRow("viandas en minúscula") << "SV" << "viandas eliminadas: cena" << "viandas eliminadas: cena"
                                              << 21 << QColor(0, 0, 255);
        QTest::newRow("viandas asignadas") << "SV" << "Viandas Asignadas" << "Viandas Asignadas" << 21
                                           << QColor(0, 0, 255);
        // Codes are matched exactly. A lower-case "ac" or an "AC " with a trailing blank is
        // treated like the unknown "ZZ": bare text, no picture and no colour.
        QTest::newRow("código en minúscula") << "ac" << "x" << "x" << 0 << QColor();
        QTest::newRow("código con blancos") << "AC " << "x" << "x" << 0 << QColor();
        QTest::newRow("código desconocido") << "ZZ" << "x" << "x" << 0 << QColor();
    }
    void cadaCodigoConSuEtiquetaImagenYColor()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, mostrado);
        QFETCH(int, imagen);
        QFETCH(QColor, color);
        SesionTablero s;
        s.Sql(kServicioPrueba);
        // The test service has no history of its own, so this one row must become the only child
        // of the root. The values go straight into the SQL, so a new data row can't contain an
        // apostrophe.
        s.Sql(QString("INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto) "
                      "VALUES (990001, '%1', '2030-01-14 09:00:00', 'PRUEBA', '%2')")
                  .arg(tipo, texto));
        auto v = AbrirHistoria("ZOL", "H001", "15/01/2030 10:00");
        QTreeWidgetItem* raiz = v->SSTree1->topLevelItem(0);
        QVERIFY(raiz);
        QCOMPARE(raiz->childCount(), 1);
        QTreeWidgetItem* nodo = raiz->child(0);
        QCOMPARE(nodo->text(0), mostrado);
        QCOMPARE(Imagen(nodo), imagen);
        // Ties the number to the icon in both directions: 0 must leave the icon empty and any
        // other number must load one.
        QCOMPARE(nodo->icon(0).isNull(), imagen == 0);
        // A node without a colour has a brush of style NoBrush, whose color() is still black.
        // Testing the style first turns that case into the invalid QColor of the table.
        QCOMPARE(nodo->foreground(0).style() != Qt::NoBrush ? nodo->foreground(0).color() : QColor(), color);
        QVERIFY(nodo->font(0).bold() && nodo->isExpanded());
        // The root is the service asked for, and is marked.
        QCOMPARE(Marcados(v->SSTree1), QStringList{"S990001"});
    }

    void unCambioDeEstadoRecienHechoSeVe()
    {
        SesionTablero s;
        s.Sql(kServicioPrueba);
        // Inactivated and put on sale again by the board's state procedure.
        for (const char* estado : {"IN", "AC"}) {
            // The procedure gets the date month first, "01/15/2030", while the viewer below is
            // opened with the day first, "15/01/2030". Both mean the departure of 2030-01-15.
            RespuestaGrabacion::Grabar(s.app, Llamada("Servicios_Estado_Modificar2")
                                                  .Texto("ZOL")
                                                  .Texto("H001")
                                                  .Texto("01/15/2030 10:00")
                                                  .Texto(estado)
                                                  .Texto("SUPERV"));
            // Checked after each step, so a refused state change fails here and not later as a
            // missing node.
            QCOMPARE(s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = 990001"), QString(estado));
        }
        auto v = AbrirHistoria("ZOL", "H001", "15/01/2030 10:00");
        QTreeWidgetItem* raiz = v->SSTree1->topLevelItem(0);
        QVERIFY(raiz);
        // One node per change, in the order they were made: the inactivation first, then the
        // activation.
        QCOMPARE(raiz->childCount(), 2);
        QVERIFY(raiz->child(0)->text(0).startsWith("Inactivación-> "));
        QVERIFY(raiz->child(0)->text(0).contains("SUPERV"));
        QCOMPARE(raiz->child(0)->foreground(0).color(), QColor(255, 0, 0));
        QCOMPARE(Imagen(raiz->child(0)), 6);
        QVERIFY(raiz->child(1)->text(0).startsWith("Activación -> "));
        QCOMPARE(raiz->child(1)->foreground(0).color(), QColor(0, 200, 0));
    }

    void unServicioSinHistoriaEsLaRaizSola()
    {
        SesionTablero s;
        s.Sql(kServicioPrueba);
        // The departure is also accepted in ISO form, with seconds, and the root still shows it as
        // 15/01/2030 10:00.
        auto v = AbrirHistoria("ZOL", "H001", "2030-01-15 10:00:00");
        QCOMPARE(Nodos(v->SSTree1), 1);
        QVERIFY(v->SSTree1->topLevelItem(0)->text(0).startsWith("ZOL H001 - 15/01/2030 10:00 - "));
        // A root without children is left unmarked although it is the service asked for; with one
        // event under it, as in the test of codes, the same root is marked.
        QVERIFY(Marcados(v->SSTree1).isEmpty());
        // Every caller sends the departure day first, the change audit too.
        QCOMPARE(Nodos(AbrirHistoria("ZOL", "H001", "15/01/2030 10:00")->SSTree1), 1);
        // A departure no service has: nothing to show, nothing said.
        auto nada = AbrirHistoria("ZOL", "H001", "15/01/2030 11:00");
        QCOMPARE(Nodos(nada->SSTree1), 0);
        QCOMPARE(nada->ClaveSeleccionado(), QString());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unFueraDeLineaBorradoMuestraSuAuditoria()
    {
        SesionTablero s;
        // Takes the first service in state SE without a journey. The id is read too because the
        // viewer is opened with it, and FueraLineaOrigen because the root's text must contain it.
        const QStringList r = s.Valor("SELECT Empresa || '|' || Servicio || '|' || strftime('%d/%m/%Y %H:%M', Fecha) || '|' "
                                      "|| ServicioId || '|' || FueraLineaOrigen FROM Servicios "
                                      "WHERE Estado = 'SE' AND Recorrido IS NULL ORDER BY ServicioId LIMIT 1")
                                  .split(u'|');
        QCOMPARE(r.size(), 5);
        auto v = AbrirHistoria(r[0], r[1], r[2], true, r[3]);
        // With FueraLinea true the audit button is offered.
        QVERIFY(!v->cmdHistorial->isHidden());
        QCOMPARE(v->cmdHistorial->text(), "&Historial Fuera de Linea");
        QTreeWidgetItem* raiz = v->SSTree1->topLevelItem(0);
        QVERIFY(raiz && raiz->text(0).contains(r[4]) && raiz->text(0).endsWith("(SE)"));
        QStringList textos;
        for (int i = 0; i < raiz->childCount(); ++i)
            textos << raiz->child(i)->text(0);
        // Exactly one deletion event: none would mean it was not recorded, two that it was listed
        // twice. On failure the message prints all the children.
        QVERIFY2(textos.filter("Baja del servicio fuera de línea (").size() == 1, qPrintable(textos.join('\n')));

        QStringList operaciones;
        // The grid is read while the audit window is open, from inside the script. The column is
        // found by its heading in row 0, so the test doesn't depend on the order of the columns;
        // the data rows start at 1.
        Plataforma::GanchoModal::Guionar("frmAuditoriasCambios", [&](QWidget* w) {
            auto* a = static_cast<frmAuditoriasCambios*>(w);
            for (int f = 1; f <= a->grdCambios->MaxRows(); ++f)
                for (int c = 1; c <= a->grdCambios->MaxCols(); ++c)
                    if (a->grdCambios->GetText(c, 0) == "Operación")
                        operaciones << a->grdCambios->GetText(c, f);
        });
        QTest::mouseClick(v->cmdHistorial, Qt::LeftButton);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmAuditoriasCambios"});
        // The record's creation, as the demo made it: deleting the service leaves its record as it was.
        QCOMPARE(operaciones, (QStringList{"Alta"}));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void elTableroAbreLaHistoriaDeLaFilaConDobleClic()
    {
        SesionTablero s;
        // Only the day is taken from the demo; the row itself is searched for on the board.
        const QString dia = s.Valor("SELECT date(Fecha) FROM Servicios WHERE Estado = 'SE' AND Recorrido IS NULL "
                                    "AND Empresa = 'ZOL' ORDER BY ServicioId LIMIT 1");
        QVERIFY2(!dia.isEmpty(), "The demo has no ZOL service in state SE without a journey");
        auto t = s.TableroVisible();
        // Off-line services have to be switched on, and both ends of the range are set to the same
        // day, before the search fills the grid.
        t->chkFueraLinea->setChecked(true);
        t->Te_fec_desde->SetFecha(QDate::fromString(dia, Qt::ISODate));
        t->TE_fec_hasta->SetFecha(QDate::fromString(dia, Qt::ISODate));
        t->BuscarServicios();
        // Stays at -1 when nothing matches, which the check below reports. Rows of this grid count
        // from 0, unlike those of the audit grid, and the loop stops at the first SE row.
        int fila = -1;
        for (int f = 0; f < t->dxDBGrid1->CantidadFilas() && fila < 0; ++f)
            if (t->dxDBGrid1->Valor(f, "HD_Est") == std::optional<QString>("SE"))
                fila = f;
        QVERIFY(fila >= 0);
        // The signal emitted later carries no row, so the focused one is what tells the board
        // which service to open.
        t->dxDBGrid1->EnfocarFilaDatos(fila);
        QString raiz;
        bool auditoria = false;
        // The values are copied out here and checked after the window closes. The root may be
        // missing, in which case the text stays empty and the later check fails without a crash.
        // The click on cmdVolver closes the window.
        Plataforma::GanchoModal::Guionar("frmServiciosHistoriaConsulta", [&](QWidget* w) {
            auto* v = static_cast<frmServiciosHistoriaConsulta*>(w);
            auditoria = !v->cmdHistorial->isHidden();
            raiz = v->SSTree1->topLevelItem(0) ? v->SSTree1->topLevelItem(0)->text(0) : QString();
            QTest::mouseClick(v->cmdVolver, Qt::LeftButton);
        });
        Q_EMIT t->dxDBGrid1->DobleClic();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosHistoriaConsulta"});
        QVERIFY(auditoria);
        // Compares the root with the code in the focused row, so opening the history of some other
        // SE service would fail.
        QVERIFY2(raiz.startsWith("ZOL " + t->dxDBGrid1->Valor(fila, "Codigo").value() + " - ") && raiz.endsWith("(SE)"),
                 qPrintable(raiz));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void clavesQueNoNombranNodo_data()
    {
        QTest::addColumn<QString>("seleccionado");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("marcados");
        // The length matters: when the selected key names no node, its last 22 characters are
        // tried, and this key is exactly that long.
        const QString larga = "ZOL|1001|2026-12-17|S|"; // 22 characters
        // R is the root, the long key its child and N2 a grandchild. H names a parent X that is
        // not among the rows.
        const QStringList arbol = {"R;Raíz;;", larga + ";Hijo;R;AC", "N2;Nieto;" + larga + ";SE", "H;Huérfano;X;AU"};
        QTest::newRow("la clave") << "N2" << arbol << QStringList{"N2"};
        // "Cabecera-" adds 9 characters, so the 31 as a whole match nothing, but the last 22 are
        // the child's key.
        QTest::newRow("sus 22 últimos") << "Cabecera-" + larga << arbol << QStringList{larga};
        // Here the last 22 characters carry the 18th instead of the 17th, so neither the whole key
        // nor its end names a node and nothing is marked.
        QTest::newRow("ni cortada") << "Cabecera-ZOL|1001|2026-12-18|S|" << arbol << QStringList();
        // The key does name the root, but a tree of a single node gets no mark.
        QTest::newRow("la raíz sola") << "R" << QStringList{"R;Raíz;;"} << QStringList();
        QTest::newRow("sin filas") << "R" << QStringList() << QStringList();
    }
    void clavesQueNoNombranNodo()
    {
        QFETCH(QString, seleccionado);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, marcados);
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        // The answer is queued before the viewer opens, because Cargar asks for the history at
        // once.
        g.odbc.Responder(RespuestaHistoria(seleccionado, filas));
        auto v = AbrirHistoria("ZOL", "1001", "17/12/2026 10:00");
        NEEDED1::Aplicacion = nullptr;
        // Comparing the whole list also proves that a single call was made, with the departure
        // passed on as it was given.
        QCOMPARE(g.odbc.Ejecutados(),
                 QStringList{"{Call Servicios_Historia_Consulta ('ZOL', '1001', '17/12/2026 10:00')}"});
        // The orphan is counted too: a row with an unknown parent is still shown.
        QCOMPARE(Nodos(v->SSTree1), int(filas.size()));
        QCOMPARE(Marcados(v->SSTree1), marcados);
        // Only the four-row tree has the nodes H and N2; the other cases have at most one row.
        if (filas.size() > 3) {
            // A node whose parent never came hangs from the root.
            QCOMPARE(v->Nodo("H")->parent(), v->SSTree1->topLevelItem(0));
            QCOMPARE(v->Nodo("N2")->parent(), v->Nodo(larga()));
        }
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // The viewer has to be shown first, otherwise the final check would hold without the
        // button doing anything.
        v->show();
        QTest::mouseClick(v->cmdVolver, Qt::LeftButton);
        QVERIFY(!v->isVisible());
    }

private:
    // Same text as the local key in the data function, which can't be reached from the test body;
    // the two have to change together.
    static QString larga() { return "ZOL|1001|2026-12-17|S|"; }
};

ZOLM_PRUEBA(PruebaHistoriaServicio)

#include "tst_HistoriaServicio.moc"
