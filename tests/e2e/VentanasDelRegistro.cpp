/*
 * Prepares a registered window with values read from the demo database, so that a test opens it in
 * the state its caller would leave it in. Abrir creates the window by class name, has
 * ComoLoAbreSuLlamador set its properties, and then designs and shows it. ComoLoAbreSuLlamador
 * picks a branch by the window's type, finds a fitting row through Fila or ConsultarSql, and hands
 * the values over with Fijar. When no row fits, a text saying what is lacking travels back and the
 * window is dropped. Clases supplies the class names as test data rows.
 */
#include "VentanasDelRegistro.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>

#include "BaseDePrueba.h"
#include "Pruebas.h"
#include "crew/preassignment/frmChoferesPreasignar.h"
#include "linking/link/frmServiciosVincular.h"
#include "seats/transfer/frmServiciosAsignarMenor2.h"
#include "seats/transfer/frmServiciosRevolear2.h"
#include "services/texts/frmServiciosComentariosBoletos.h"
#include "staffpay/concepts/frmServiciosHorasKmPactadosSeleccionar.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosABM.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace VentanasDelRegistro {

namespace {
namespace VentanasDelRegistroInterno {

// The first row of a query, its values split (empty when it has none).
QStringList Fila(const ServidorPrueba& servidor, const QStringList& columnas, const QString& resto)
{
    // The columns are glued into one text value: {"a", "b"} becomes SELECT a || '|' || b. In SQL a
    // single NULL operand makes the whole concatenation NULL, so a column that may be NULL needs a
    // coalesce or its row counts as missing.
    const QString valor = servidor.ConsultarSql(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(" || '|' || ")) + u' ' + resto);
    // Split keeps empty parts, so "12|ZOL||x" still gives four values and a blank column does not
    // shift those after it. Callers check the count before indexing.
    return valor.isEmpty() || valor == QLatin1String("NULL") ? QStringList() : valor.split(u'|');
}

// A ZOL service on sale from now on, with passengers and a journey: the one
// the user picks on the board. Its company, code, departure, class, order of
// departure, journey and state.
struct Servicio {
    // Filled by position in ServicioConPasajeros: a field added or moved here must be matched in
    // the braces there.
    QString Empresa, Codigo, Calidad, NroOrden, Recorrido, Estado;
    QDateTime Salida;
    // Stays 0 when no service was found, which is how the caller tells.
    int Id = 0;
};
// The earliest matching departure wins, with ties settled by service code, so the same data and
// clock give the same service. The condition goes into the SQL as written, in parentheses so that
// an OR inside it cannot loosen the other filters; an empty one becomes 1, which is true.
Servicio ServicioConPasajeros(const ServidorPrueba& servidor, const QString& condicion)
{
    const QStringList f = Fila(servidor,
        {"s.ServicioId", "s.Empresa", "s.Servicio", "strftime('%Y-%m-%d %H:%M', s.Fecha)", "coalesce(s.Calidad, '')",
         "coalesce(s.NroOrdenSalida, '')", "s.Recorrido", "s.Estado"},
        QStringLiteral("FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL"
                       " AND s.Fecha >= %1 AND EXISTS (SELECT 1 FROM ServiciosPasajeros p WHERE p.ServicioId = s.ServicioId)"
                       " AND (%2) ORDER BY s.Fecha, s.Servicio LIMIT 1")
            .arg(Pruebas::AhoraSql(), condicion.isEmpty() ? QStringLiteral("1") : condicion));
    if (f.size() < 8)
        return {};
    // The query's order is not the struct's: the id comes first in the row and last here, and the
    // departure, f[3], moves behind the texts. It is read to the minute.
    return {f[1], f[2], f[4], f[5], f[6], f[7], QDateTime::fromString(f[3], QStringLiteral("yyyy-MM-dd HH:mm")), f[0].toInt()};
}

// The service's side of the boards of two services, as the board hands it.
void ServicioUno(Ventana* v, const Servicio& s, const QString& formato)
{
    v->Fijar("ServicioEmpresa1", s.Empresa)
        .Fijar("ServicioCodigo1", s.Codigo)
        .Fijar("ServicioFecha1", s.Salida.toString(formato))
        .Fijar("ServicioCalidad1", s.Calidad);
}

// The two orders give different texts for one moment: 5 March at 14:30 is 03/05 here and 05/03 in
// the day-first form. A window given the wrong one could take it for 3 May.
const QString kMesPrimero = QStringLiteral("MM/dd/yyyy HH:mm");
const QString kDiaPrimero = QStringLiteral("dd/MM/yyyy HH:mm");

} // namespace VentanasDelRegistroInterno
} // namespace

// The type tests form one chain, so a single branch runs. A window matching none of them gets just
// the company and counts as ready; one that needs more before its design needs a branch here.
QString ComoLoAbreSuLlamador(Ventana* v, const ServidorPrueba& servidor, const QString& servicio)
{
    namespace I = VentanasDelRegistroInterno;
    // Set ahead of the chain as a default; the crew and guard shift branches set it again from
    // their own row.
    v->Fijar("Empresa", QStringLiteral("ZOL"));
    // These four types need a service, so the query is run for them alone; for other windows the
    // servicio condition has no effect.
    const bool deServicio = qobject_cast<frmServiciosRevolear2*>(v) || qobject_cast<frmServiciosAsignarMenor2*>(v)
                         || qobject_cast<frmServiciosVincular*>(v) || qobject_cast<frmChoferesPreasignar*>(v);
    const I::Servicio s = deServicio ? I::ServicioConPasajeros(servidor, servicio) : I::Servicio();
    if (deServicio && s.Id == 0)
        return QStringLiteral("the demo has no ZOL service on sale ahead with passengers")
             + (servicio.isEmpty() ? QString() : QStringLiteral(" where ") + servicio);

    // The board's transfer, and the bus assignment's reseating onto another
    // seat map of the company (a bus of it chosen in the assignment).
    if (qobject_cast<frmServiciosRevolear2*>(v)) {
        I::ServicioUno(v, s, I::kMesPrimero);
    } else if (qobject_cast<frmServiciosAsignarMenor2*>(v)) {
        // The seat map is written as its number padded to three digits, then its description: map
        // 7 reads "007 " and the description. The bus must belong to the service's company and
        // have a different map from the service's.
        const QStringList bus = I::Fila(servidor, {"printf('%03d', d.Distribucion) || ' ' || d.Descripcion", "i.Chasis", "coalesce(i.Calidad, '')"},
            QStringLiteral("FROM Internos i JOIN Distribuciones d ON d.Empresa = i.Empresa AND d.Distribucion = i.Distribucion"
                           " JOIN Servicios s ON s.ServicioId = %1 WHERE i.Empresa = s.Empresa AND i.Distribucion <> s.Distribucion"
                           " ORDER BY i.Interno LIMIT 1").arg(s.Id));
        if (bus.size() < 3)
            return QStringLiteral("the demo has no ZOL bus of another seat map than its service's");
        const QString empresa = servidor.ConsultarSql(QStringLiteral("SELECT Empresa || ' - ' || Nombre FROM Empresas WHERE Empresa = '%1'").arg(s.Empresa));
        // The window itself says which date order it expects, so it is asked before its dates are
        // set.
        I::ServicioUno(v, s, v->Leer("FechaMesPrimero").toBool() ? I::kMesPrimero : I::kDiaPrimero);
        v->Fijar("EmpresaNuevaDistribucion", empresa)
            .Fijar("NuevaDistribucion", bus[0])
            .Fijar("NuevoChasis", bus[1])
            .Fijar("ServicioCalidad2", bus[2])
            .Fijar("ObtieneCalidadTaquilla", true);
    } else if (qobject_cast<frmServiciosVincular*>(v)) {
        I::ServicioUno(v, s, I::kMesPrimero);
        v->Fijar("PermisoRevoleo", true).Fijar("ServicioNroOrden1", s.NroOrden);
    } else if (qobject_cast<frmChoferesPreasignar*>(v)) {
        // The board's crew pre-assignment of the service.
        v->Fijar("Empresa", s.Empresa)
            .Fijar("EmpresaServicio", s.Empresa)
            .Fijar("LlevaAzafata", true)
            .Fijar("DosConductores", true)
            .Fijar("CodigoCamino", s.Recorrido)
            .Fijar("CodigoServicio", s.Codigo)
            .Fijar("FechaSalida", s.Salida.toString(I::kDiaPrimero))
            .Fijar("FueraLinea", s.Estado == QLatin1String("FL"));
    } else if (qobject_cast<frmGuardiasReintegrosABM*>(v)) {
        // The voucher of a driver of a guard shift whose attendance is closed,
        // as the shift's list hands it.
        const QStringList f = I::Fila(servidor,
            {"gp.Id", "g.Empresa", "p.Empresa", "gp.Legajo", "trim(p.Apellido) || ', ' || trim(p.Nombres)",
             "strftime('%d/%m/%Y %H:%M', gp.Desde)", "strftime('%d/%m/%Y %H:%M', gp.CierreFecha)"},
            QStringLiteral("FROM GuardiasPersonal gp JOIN Guardias g ON g.GuardiaId = gp.GuardiaId JOIN Personal p ON p.Legajo = gp.Legajo"
                           " WHERE gp.CierreFecha IS NOT NULL AND gp.CierreFecha >= gp.Desde AND g.Anulado = 0"
                           " ORDER BY gp.Desde, gp.Id LIMIT 1"));
        // A NULL in any of the seven columns also ends here, since Fila then returns an empty
        // list.
        if (f.size() < 7)
            return QStringLiteral("the demo has no guard shift driver with a closed attendance");
        // The dates were already formatted day first by the query, so they pass as text.
        v->Fijar("GuardiasPersonalId", f[0])
            .Fijar("Empresa", f[1])
            .Fijar("EmpresaLegajo", f[2])
            .Fijar("Legajo", f[3])
            .Fijar("PersonalNombre", f[4])
            .Fijar("Desde", f[5])
            .Fijar("Hasta", f[6]);
    } else if (qobject_cast<frmServiciosComentariosBoletos*>(v)) {
        // An extra service just made from a code with an announcement: the
        // announcement proposed for the new code.
        const QString nuevo = servidor.ConsultarSql(QStringLiteral(
            "SELECT 'A' || substr(Servicio, 2, 3) FROM ServiciosAnuncios WHERE Empresa = 'ZOL' AND trim(Mensaje) <> ''"
            " AND length(Servicio) = 4 ORDER BY Servicio LIMIT 1"));
        if (nuevo.isEmpty())
            return QStringLiteral("the demo has no ZOL service announcement");
        // The proposed code keeps the last three characters of the announced one behind an A: 1234
        // gives A234.
        v->Fijar("Servicio1", nuevo).Fijar("Servicio2", QString()).Fijar("Doble", false);
    } else if (qobject_cast<frmServiciosHorasKmPactadosSeleccionar*>(v)) {
        // A service just derived whose ends have agreed hours and kilometres on offer.
        const QString id = servidor.ConsultarSql(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s JOIN Empresas e ON e.Empresa = s.Empresa WHERE s.Estado = 'AC' AND EXISTS ("
            " SELECT 1 FROM Empresas_Paradas_Horas_Pactadas h WHERE h.EmpresaId = e.rowid AND h.Anulado = 0"
            "  AND h.ParadaOrigen = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)"
            "  AND h.ParadaDestino = (SELECT Parada FROM RecorridosParadas WHERE Recorrido = s.Recorrido ORDER BY Orden DESC LIMIT 1))"
            " ORDER BY s.Fecha LIMIT 1"));
        // An empty or "NULL" answer converts to 0, so this one test covers both. The query matches
        // the agreed hours against the first and last stops of the service's route, by Orden.
        if (id.toInt() <= 0)
            return QStringLiteral("the demo has no service with agreed hours on offer");
        v->Fijar("ServicioID", id.toInt()).Fijar("ServicioId2", -1).Fijar("Doble", false);
    }
    return {};
}

// A null result has two causes: for an unknown class falta is left untouched, for missing data it
// receives the reason if the caller passed a pointer.
std::unique_ptr<Ventana> Abrir(const QString& clase, QWidget* padre, const ServidorPrueba& servidor, QString* falta,
                               const QString& servicio)
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), padre);
    if (!v)
        return v;
    // The properties go in before Design. On a lack, returning here destroys the window, which was
    // never shown.
    if (const QString sin = ComoLoAbreSuLlamador(v.get(), servidor, servicio); !sin.isEmpty()) {
        if (falta)
            *falta = sin;
        return nullptr;
    }
    v->Design();
    v->show();
    // Lets the events queued by the show run, so the caller can then test isVisible.
    QCoreApplication::processEvents();
    return v;
}

void Clases()
{
    QTest::addColumn<QString>("clase");
    // The index counts over the full list, not over the rows added, so each run must see the
    // classes in the same order for the parts to cover them all.
    const QStringList clases = RegistroVentanas::Clases();
    for (int i = 0; i < clases.size(); ++i)
        if (Pruebas::EnEstaParte(i))
            QTest::newRow(qPrintable(clases[i])) << clases[i];
}

} // namespace VentanasDelRegistro
