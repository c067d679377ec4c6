// The earlier stop-closing screen against the demo server: pairs picked
// from the journey and refused when repeated, the removal mark that
// toggles, one release time for the new sections or for all, and the
// screen loaded again after a save.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>

#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "services/texts/frmServiciosInhabilitarP.h"

namespace {
namespace InhabilitarAnteriorPrueba {

using HerramientasDePrueba::Llamador;

// Both members are text: id is joined into SQL as it comes, and fecha keeps the "dd/MM/yyyy HH:mm"
// form the screen receives and shows. An empty id means no departure matched.
struct Salida {
    QString id, fecha;
};

// A departure of 1001 without closures of any kind.
Salida SalidaLibre(SesionTablero& s)
{
    // The NOT EXISTS looks at every Grupo, while Guardadas counts only Grupo '0', so a departure
    // closed just for another group is passed over too. Ordering by date with LIMIT 1 makes the
    // choice repeatable.
    const QString id = s.Valor("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' "
                               "AND s.Estado = 'AC' AND NOT EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c "
                               "WHERE c.ServicioId = s.ServicioId) ORDER BY s.Fecha LIMIT 1");
    return {id, s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
}

// The window keeps working with the caller it is given, so tablero must outlive the returned
// pointer; the tests declare it first for that reason. Empresa, Servicio and Fecha have to be set
// before Cargar, because together they say which departure is loaded.
std::unique_ptr<frmServiciosInhabilitarP> Abrir(Llamador& tablero, const QString& fecha)
{
    auto v = std::make_unique<frmServiciosInhabilitarP>(&tablero);
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", "1001").Fijar("Fecha", fecha);
    v->Cargar();
    return v;
}

// Every row is written, chosen or not, so a call replaces the previous selection and an empty list
// clears it. Rows count from 1 and the order of the list does not matter: {3, 1} and {1, 3} select
// the same two rows.
void Elegir(frmServiciosInhabilitarP& v, const QList<int>& filas)
{
    for (int f = 1; f <= v.grdRecorrido->MaxRows(); ++f)
        v.grdRecorrido->SetFilaSeleccionada(f, filas.contains(f));
}

// Gives the sections in grid order as "origin-destination" codes, unsorted, so comparing two
// results also notices a row that moved.
QStringList Pares(const frmServiciosInhabilitarP& v)
{
    QStringList p;
    for (int f = 1; f <= v.grdInhabilitados->MaxRows(); ++f)
        p << v.grdInhabilitados->GetText(frmServiciosInhabilitarP::kCodOrigen, f) + "-" +
                 v.grdInhabilitados->GetText(frmServiciosInhabilitarP::kCodDestino, f);
    return p;
}

// The background tells the state of a section: white for one just added, grey (192, 192, 192) for
// a stored one, red for a stored one marked for removal.
QColor Fondo(const frmServiciosInhabilitarP& v, int fila)
{
    return v.grdInhabilitados->Efectivo(frmServiciosInhabilitarP::kOrigen, fila).fondo;
}

// The sections closed for every agency, "origin-destination:time", sorted.
QStringList Guardadas(SesionTablero& s, const QString& id)
{
    // Read from the table and not from the window. With no rows group_concat gives NULL, coalesce
    // turns it into an empty text and SkipEmptyParts into an empty list, so isEmpty() means that
    // nothing is stored. Five hours between stops A and B reads "A-B:5H".
    QStringList g = s.Valor("SELECT coalesce(group_concat(ParadaOrigen || '-' || ParadaDestino || ':' || TiempoCantidad "
                            "|| TiempoTipo, ' '), '') FROM ServiciosCombinacionesInhab WHERE Grupo = '0' AND ServicioId = " +
                            id)
                        .split(' ', Qt::SkipEmptyParts);
    // The query gives group_concat no order, so the list is sorted here and the expected one goes
    // through Ordenadas.
    g.sort();
    return g;
}

// Stop codes need not sort as text in journey order, so expected lists are sorted the same way as
// Guardadas before they are compared.
QStringList Ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// Sets the fields directly, without keystrokes. The indexes follow the combos: unidad 0 is stored
// as D, 1 as H and 2 as M; alcance 0 gives the time to the new sections only and 1 to all of them.
// Aplicar(v, 5, 1, 1) therefore stores "5H" everywhere.
void Aplicar(frmServiciosInhabilitarP& v, int tiempo, int unidad, int alcance)
{
    v.fpHorasAntes->SetValor(tiempo);
    v.cmbTipoTiempo->SetListIndex(unidad);
    v.cmbSeleccion->SetListIndex(alcance);
    // The answer is queued before the click because the question is asked, and answered, while
    // click() is still running.
    Plataforma::GanchoMensajes::Responder(vb::vbYes);
    v.cmdAplicar->click();
}

// The stops 1 and 2 of the journey chosen, added, and released two hours
// before, as the user does.
[[nodiscard]] bool CerrarLasDosPrimeras(frmServiciosInhabilitarP& v)
{
    // A cell in a hidden column cannot be clicked, so the first visible one is looked for. The
    // search stops at the last column at the latest. The steps that follow are chained with &&, so
    // the first one that fails ends the sequence and the caller's QVERIFY reports it.
    int col = 1;
    while (col < v.grdRecorrido->MaxCols() && v.grdRecorrido->ColHidden(col))
        ++col;
    // The journey's rows are picked one click each.
    return Usuario::Mostrar(&v) && Usuario::ClicCelda(v.grdRecorrido, col, 1) && Usuario::ClicCelda(v.grdRecorrido, col, 2)
        && Usuario::Pulsar(v.cmdAgregar)
        && Usuario::EscribirSobre(v.fpHorasAntes, "2") && Usuario::Tab();
}

} // namespace InhabilitarAnteriorPrueba
} // namespace

namespace Ia = InhabilitarAnteriorPrueba;

// Each test that drives the screen declares its SesionTablero first and its window last. Locals
// are destroyed in reverse order, so the window goes before the caller it points to and the
// session it reads from.
class PruebaInhabilitarParadasAnterior : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losParesSeEligenDelRecorrido()
    {
        SesionTablero s;
        const Ia::Salida salida = Ia::SalidaLibre(s);
        QVERIFY(!salida.id.isEmpty());
        Ia::Llamador tablero;
        auto v = Ia::Abrir(tablero, salida.fecha);
        QCOMPARE(v->lblFecha->text(), salida.fecha);
        // The screen receives a date with its time, but this field holds the day alone, hence the
        // .date() on the expected value.
        QCOMPARE(v->fpFechaDesde->Fecha(), QDateTime::fromString(salida.fecha, "dd/MM/yyyy HH:mm").date());
        QCOMPARE(v->cmbSeleccion->currentText(), "todos los tramos");
        QCOMPARE(v->cmbTipoTiempo->currentText(), "Horas");
        const int paradas = v->grdRecorrido->MaxRows();
        // Row 3 is selected below, so a shorter journey would make the later checks meaningless.
        QVERIFY(paradas >= 3);
        QCOMPARE(v->grdRecorrido->GetText(1, 1), "1");
        QVERIFY(v->grdRecorrido->GetText(3, 1).startsWith(v->grdRecorrido->GetText(2, 1).trimmed() + " "));
        QCOMPARE(v->grdInhabilitados->MaxRows(), 0);

        // One row alone is no pair: this gives the first of the two messages compared below.
        Ia::Elegir(*v, {1});
        v->cmdAgregar->click();
        // Selected as 3 and 1 but added as 1 to 3, since the selection carries no order of its
        // own. An accepted pair clears the selection and shows no message.
        Ia::Elegir(*v, {3, 1});
        v->cmdAgregar->click();
        QVERIFY(v->grdRecorrido->FilasSeleccionadas().isEmpty());
        // The same pair again, which must be refused and add no row; the row count further down
        // would be one too high otherwise.
        Ia::Elegir(*v, {1, 3});
        v->cmdAgregar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Debe seleccionar solo origen y destino", "Esas paradas ya fueron ingresadas"}));
        // Every combination of stop 2: the earlier stop as origin, the later ones as destination.
        Pruebas::LimpiarGanchos();
        // With n stops, stop 2 takes part in n - 1 sections: one from stop 1 and n - 2 towards the
        // later stops. The 1-3 pair already in the grid makes n. For 5 stops that is 4 + 1 = 5.
        Ia::Elegir(*v, {2});
        v->cmdAgregarCombinaciones->click();
        QCOMPARE(v->grdInhabilitados->MaxRows(), paradas);
        // Row 1 is still the 1-3 pair entered first, although 1-2 starts at the same stop: rows
        // with the same origin keep the order in which they were added.
        QCOMPARE(v->grdInhabilitados->GetText(frmServiciosInhabilitarP::kOrigen, 1), v->grdRecorrido->GetText(3, 1));
        QCOMPARE(v->grdInhabilitados->GetText(frmServiciosInhabilitarP::kDestino, 1), v->grdRecorrido->GetText(3, 3));
        // Neighbours are compared, so the loop ends one row early. Equal values are allowed
        // because several sections share an origin.
        for (int f = 1; f < v->grdInhabilitados->MaxRows(); ++f)
            QVERIFY(v->grdInhabilitados->GetText(frmServiciosInhabilitarP::kOrdenOrigen, f).toInt() <=
                    v->grdInhabilitados->GetText(frmServiciosInhabilitarP::kOrdenOrigen, f + 1).toInt());
        QCOMPARE(Ia::Fondo(*v, 1).rgb(), QColor(Qt::white).rgb());
        // A new row is simply taken out.
        v->grdInhabilitados->SetActiveCell(1, 1);
        v->cmdQuitar->click();
        QCOMPARE(v->grdInhabilitados->MaxRows(), paradas - 1);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Without a journey row chosen the combinations cannot be taken out.
        Ia::Elegir(*v, {});
        v->cmdQuitarCombinaciones->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Debe seleccionar de la grilla de paradas la parada a ser quitada (tanto en origen como en destino)"});
        // Nothing was applied, so the caller's Exito has never been given a value.
        QVERIFY(!tablero.Exito.isValid());
    }

    void guardadasSeMarcanParaQuitarYElTiempoVaSegunElAlcance()
    {
        SesionTablero s;
        const Ia::Salida salida = Ia::SalidaLibre(s);
        // The codes come in journey order, so p[0] is the stop on row 1 of the journey grid, p[1]
        // the one on row 2 and so on. This ties the rows selected to the codes stored.
        const QString paradas = s.Valor("SELECT group_concat(Parada, ',') FROM (SELECT rp.Parada FROM Servicios x "
                                        "JOIN RecorridosParadas rp ON rp.Recorrido = x.Recorrido WHERE x.ServicioId = " +
                                        salida.id + " ORDER BY rp.Orden)");
        const QStringList p = paradas.split(',');
        QVERIFY(p.size() >= 3);
        Ia::Llamador tablero;
        {
            // The block destroys this window before the next one is opened, so what the second
            // shows can only come from the database.
            auto v = Ia::Abrir(tablero, salida.fecha);
            Ia::Elegir(*v, {1, 2});
            v->cmdAgregar->click();
            Ia::Elegir(*v, {1, 3});
            v->cmdAgregar->click();
            Ia::Aplicar(*v, 5, 1, 1);
            // last() is used because the confirmation question is also among the texts shown,
            // ahead of this one.
            QCOMPARE(Pruebas::TextosMostrados().last(), "Se han realizado las modificaciones con éxito");
            QCOMPARE(tablero.Exito, QVariant(true));
            // The screen stays open and shows what it saved, as stored rows.
            QCOMPARE(v->grdInhabilitados->MaxRows(), 2);
            QCOMPARE(Ia::Fondo(*v, 1).rgb(), QColor(192, 192, 192).rgb());
            QCOMPARE(v->fpHorasAntes->Valor(), 5);
            QVERIFY(v->grdHistorico->MaxRows() >= 2);
        }
        QCOMPARE(Ia::Guardadas(s, salida.id), Ia::Ordenadas({p[0] + "-" + p[1] + ":5H", p[0] + "-" + p[2] + ":5H"}));

        auto v = Ia::Abrir(tablero, salida.fecha);
        // The mark toggles: twice leaves the row stored.
        v->grdInhabilitados->SetActiveCell(1, 1);
        // Row 1 is the 1-2 section. The first press marks it red and bold, the second restores the
        // grey, and the third, further down, leaves it marked so that the next save deletes it.
        v->cmdQuitar->click();
        QCOMPARE(Ia::Fondo(*v, 1).rgb(), QColor(255, 0, 0).rgb());
        QVERIFY(v->grdInhabilitados->Efectivo(1, 1).fuente.bold());
        v->cmdQuitar->click();
        QCOMPARE(Ia::Fondo(*v, 1).rgb(), QColor(192, 192, 192).rgb());
        v->cmdQuitar->click();
        // A new section with another time, only for the new ones: the stored one keeps its 5 hours.
        Ia::Elegir(*v, {2, 3});
        v->cmdAgregar->click();
        Ia::Aplicar(*v, 2, 0, 0);
        // One save does three things: 1-2 is deleted by its mark, 1-3 keeps 5H because the scope
        // is the new sections only, and 2-3 goes in with 2D.
        QCOMPARE(Ia::Guardadas(s, salida.id), Ia::Ordenadas({p[0] + "-" + p[2] + ":5H", p[1] + "-" + p[2] + ":2D"}));
        QCOMPARE(Ia::Pares(*v).size(), 2);
        // For all of them, the time goes to every section.
        Ia::Aplicar(*v, 30, 2, 1);
        // No section is new or marked here, yet both change to 30M: with the scope on all, a
        // different time is enough to rewrite the stored rows.
        QCOMPARE(Ia::Guardadas(s, salida.id), Ia::Ordenadas({p[0] + "-" + p[2] + ":30M", p[1] + "-" + p[2] + ":30M"}));
    }

    // The days typed on both sides of the departure's: an inverted range
    // refused, the question counting the days, answered No stores nothing,
    // one day stores it.
    void lasFechasSeControlanAntesDeGrabar_data()
    {
        // hasta is an offset in days from the start date. respuesta is the button for the
        // question, with 0 meaning that no question is expected because the range is refused
        // first.
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("hasta el día anterior") << -1 << 0 << "La fecha desde debe ser menor o igual que la fecha hasta";
        // Both ends count: from day D to D + 3 there are four days, and an offset of 0 gives one,
        // worded in the singular.
        QTest::newRow("cuatro días, no") << 3 << int(vb::vbNo) << "(4 días)";
        QTest::newRow("el mismo día") << 0 << int(vb::vbYes) << "(1 día)";
    }
    void lasFechasSeControlanAntesDeGrabar()
    {
        QFETCH(int, hasta);
        QFETCH(int, respuesta);
        QFETCH(QString, mensaje);
        SesionTablero s;
        const Ia::Salida salida = Ia::SalidaLibre(s);
        QVERIFY2(!salida.id.isEmpty(), "la demo no tiene un 1001 de ZOL sin paradas cerradas");
        Ia::Llamador tablero;
        auto v = Ia::Abrir(tablero, salida.fecha);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(Usuario::Pulsar(v->cmdAplicar));
        // The texts are taken out of the list here, so that the later comparison sees only what
        // the second press shows.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No hay paradas para inhabilitar"});
        QVERIFY(Ia::CerrarLasDosPrimeras(*v));
        const QDate desde = v->fpFechaDesde->Fecha();
        QVERIFY(Usuario::EscribirSobre(v->fpFechaHasta, desde.addDays(hasta).toString("dd/MM/yyyy")) && Usuario::Tab());
        // An answer is queued only when the question will be asked.
        if (respuesta)
            Plataforma::GanchoMensajes::Responder(respuesta);
        QVERIFY(Usuario::Pulsar(v->cmdAplicar));
        const QStringList mostrados = Pruebas::TextosMostrados();
        QVERIFY(!mostrados.isEmpty());
        if (!respuesta) {
            QCOMPARE(mostrados, QStringList{mensaje});
        } else {
            // Only the first text is compared, since a Yes is followed by the result of the save.
            QCOMPARE(mostrados.first(), "Confirma la actualizacion de paradas inhabilitadas para el servicio 1001 entre el "
                                            + v->fpFechaDesde->text() + " y el " + v->fpFechaHasta->text() + " " + mensaje);
        }
        QCOMPARE(Ia::Guardadas(s, salida.id).isEmpty(), respuesta != vb::vbYes);
        QCOMPARE(tablero.Exito.isValid(), respuesta == vb::vbYes);
    }

    // The user closes two stops and applies; the server refuses (the final
    // call's answer or a driver error): its message alone, the sections in
    // the window, nothing stored.
    void unaGrabacionRechazadaConservaLosTramos_data()
    {
        QTest::addColumn<int>("forma");
        QTest::newRow("su respuesta") << int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("un error del servidor") << int(RechazoServidor::Forma::Error);
    }
    void unaGrabacionRechazadaConservaLosTramos()
    {
        QFETCH(int, forma);
        SesionTablero s;
        const Ia::Salida salida = Ia::SalidaLibre(s);
        QVERIFY2(!salida.id.isEmpty(), "la demo no tiene un 1001 de ZOL sin paradas cerradas");
        Ia::Llamador tablero;
        auto v = Ia::Abrir(tablero, salida.fecha);
        QVERIFY(Ia::CerrarLasDosPrimeras(*v));
        const QStringList pares = Ia::Pares(*v);
        QVERIFY(!pares.isEmpty());
        const QString mensaje = "Otro usuario cambió las paradas del servicio";
        // The refusal is set up after the sections have been added, so the opening and the typing
        // meet a normal server and only the save is turned down.
        RechazoServidor r("Servicios_Paradas_Inhab_Servicios2", mensaje, RechazoServidor::Forma(forma), 3);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAplicar));
        QCOMPARE(r.Rechazadas(), 1);
        // mid(1) skips the confirmation question. What remains must be the server's message and
        // nothing else, so a success text after it would fail here.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
        QVERIFY(v->isVisible());
        QCOMPARE(Ia::Pares(*v), pares);
        QVERIFY(Ia::Guardadas(s, salida.id).isEmpty());
        QVERIFY(!tablero.Exito.isValid());
    }
};

ZOLM_PRUEBA(PruebaInhabilitarParadasAnterior)

#include "tst_InhabilitarParadasAnterior.moc"
