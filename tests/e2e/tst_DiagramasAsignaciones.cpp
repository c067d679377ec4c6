// The assignment diagrams opened from the board with the real bus dialog: a
// bus assigned from the services diagram to a service and its return (the
// "ASI" locks taken and released around the dialog, the dialog's answer
// reaching the diagram, the bar recoloured), and a bus replaced from the bus
// diagram, which then shows the trip on the new bus's row.
#include "Pruebas.h"

#include <QLabel>

#include "../crew/DiagramasDePrueba.h"
#include "../services/OperacionesDePrueba.h"
#include "crew/diagrams/frmGrillaServicios.h"
#include "crew/diagrams/frmGrillaUnidades.h"
#include "fleet/frmMicrosAsignar.h"
#include "platform/Modal.h"

namespace {
namespace DiagramasAsignacionesInterno {

// A ZOL service in sale from tomorrow (without a bus: four days ahead or
// later) with no seat being sold and no lock, with its return in the same state, and a bus
// that fits it waiting at its first stop.
QString ServicioConVuelta(const SesionOperaciones& s, bool conInterno)
{
    const QString libre = "%1.Estado = 'AC' AND %1.Interno IS " + QString(conInterno ? "NOT NULL" : "NULL") +
                          " AND %1.VinculacionEstado = '' AND %1.Refuerzo = 0 "
                          "AND %1.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
                          "AND %1.ServicioId NOT IN (SELECT ServicioId FROM ServiciosButacasEnVenta)";
    const QString id =
        s.Valor("SELECT s.ServicioId FROM Servicios s JOIN Servicios v ON v.ServicioId = s.VueltaId WHERE s.Empresa = 'ZOL' AND "
                "s.Fecha >= datetime(" + Pruebas::HoySql(conInterno ? 1 : 4) + ", '+8 hours') AND " +
                libre.arg("s") + " AND " + libre.arg("v") + " AND " + SesionOperaciones::OrigenEnCabecera("s") +
                " ORDER BY s.Fecha, s.Servicio LIMIT 1");
    if (!id.isEmpty())
        s.UnidadEnOrigen(id);
    return id;
}

// In the bus dialog, the first bus that fits the seat map (the rows the dialog
// paints as fitting), other than `salvo`, is chosen and assigned.
QString ElegirInterno(frmMicrosAsignar& d, const QString& plano, const QString& salvo)
{
    vaSpread* g = d.Gr_MaeMic;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        g->SetActiveCell(1, f);
        const QString interno = g->GetText(1, f).trimmed();
        if (interno != salvo && g->Efectivo(1, f).fondo == QColor(255, 255, 128)
            && g->GetText(5, f).startsWith(plano.rightJustified(3, u'0'))) {
            d.B_Agregar->click();
            return interno;
        }
    }
    return {};
}

} // namespace DiagramasAsignacionesInterno
} // namespace

class PruebaDiagramasAsignaciones : public QObject {
    Q_OBJECT
private slots:
    void unaUnidadDesdeElDiagramaDeServicios()
    {
        namespace I = DiagramasAsignacionesInterno;
        SesionOperaciones s;
        const QString id = I::ServicioConVuelta(s, false);
        QVERIFY(!id.isEmpty());
        const QString vueltaId = s.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + id);
        const QString clave = s.Valor("SELECT Clave FROM DiagramaServicios WHERE ServicioId = " + id);
        const QString vuelta = s.Valor("SELECT Servicio || ' ' || strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " +
                                       vueltaId);
        const QString propio = clave.mid(3, 4) + " " + EnLlamada(QDateTime::fromString(clave.mid(7), "dd/MM/yyyy HH:mm"));
        auto t = s.Tablero();
        t->UltimaEmpresaAceptada = QStringLiteral("ZOL Zolm Bus");
        BuscarServicioTablero(*t, clave.mid(3, 4), QDate::fromString(clave.mid(7, 10), "dd/MM/yyyy"));
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        QString interno, mostrado, retenidos;
        QColor antes, despues;
        bool exito = false;
        Plataforma::GanchoModal::Guionar("frmGrillaServicios", [&](QWidget* w) {
            auto* d = static_cast<frmGrillaServicios*>(w);
            QVERIFY(DiagramasDePrueba::Elegir(*d->Grilla, clave));
            const QStringList donde = DiagramasDePrueba::Donde(*d->Grilla, clave).split(u' ');
            antes = d->Grilla->Fondo(donde[1].toInt(), donde[0].toInt());
            const QString plano = d->lblCodDist->text();
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&, plano](QWidget* m) {
                retenidos = s.BloqueosRetenidos();
                interno = I::ElegirInterno(*static_cast<frmMicrosAsignar*>(m), plano, QString());
            });
            // The dialog's questions: the assignment, a bus of another class, its seat classes.
            for (int i = 0; i < 3; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d->cmdAsignarInterno->click();
            exito = d->Leer("Exito").toBool();
            mostrado = d->lblInterno->text();
            despues = d->Grilla->Fondo(donde[1].toInt(), donde[0].toInt());
        });
        t->DiagramaServicios();
        QVERIFY(!interno.isEmpty());
        QVERIFY(exito);
        QCOMPARE(retenidos, QStringLiteral("2"));
        QCOMPARE(s.Bloqueos(), (QStringList{"+ASI " + propio, "+ASI " + vuelta, "-ASI " + propio, "-ASI " + vuelta}));
        QCOMPARE(s.BloqueosRetenidos(), QStringLiteral("0"));
        QCOMPARE(s.Valor("SELECT group_concat(EmpresaInterno || Interno) FROM Servicios WHERE ServicioId IN (" + id + ", " + vueltaId + ")"),
                 "ZOL" + interno + ",ZOL" + interno);
        // The detail read again and the bar in the colour the service now has.
        QCOMPARE(mostrado, interno);
        // The bar's colour before and after, from the crew the service has and its bus.
        const QStringList tripulacion = s.Valor("SELECT Chofer1 || '|' || Chofer2 || '|' || Azafata || '|' || LlevaAzafata "
                                                "FROM DiagramaServicios WHERE ServicioId = " + id).split(u'|');
        QCOMPARE(tripulacion.size(), 4);
        const auto color = [&](const QString& chasis) {
            return frmGrillaServicios::ColorAsignacion(frmGrillaServicios::EstadoAsignacion(
                tripulacion[0], tripulacion[1], tripulacion[2], chasis, tripulacion[3].trimmed() == QLatin1String("1")));
        };
        QCOMPARE(antes, color(QString()));
        QCOMPARE(despues, color(interno));
    }

    void otraUnidadDesdeElDiagramaDeUnidades()
    {
        namespace I = DiagramasAsignacionesInterno;
        SesionOperaciones s;
        const QString id = I::ServicioConVuelta(s, true);
        QVERIFY(!id.isEmpty());
        const QString clave = s.Valor("SELECT Clave FROM DiagramaServicios WHERE ServicioId = " + id);
        const QString anterior = s.Valor("SELECT Interno FROM Servicios WHERE ServicioId = " + id);
        const QDate dia = QDate::fromString(clave.mid(7, 10), "dd/MM/yyyy");
        auto t = s.Tablero();
        t->UltimaEmpresaAceptada = QStringLiteral("ZOL Zolm Bus");
        BuscarServicioTablero(*t, QString(), dia);
        Pruebas::LimpiarGanchos();
        QString interno, filaAntes, filaDespues;
        bool exito = false;
        // The bus of a bar is the label of its row.
        const auto internoDeLaBarra = [&clave](frmGrillaUnidades* d) {
            for (int f = 1; f <= d->Grilla->MaxRows(); ++f)
                for (int c = d->Grilla->Rotulos() + 1; c <= d->Grilla->MaxCols(); ++c)
                    if (d->Grilla->Texto(c, f).startsWith(clave))
                        return d->Grilla->Texto(1, f);
            return QString();
        };
        Plataforma::GanchoModal::Guionar("frmGrillaUnidades", [&](QWidget* w) {
            auto* d = static_cast<frmGrillaUnidades*>(w);
            filaAntes = internoDeLaBarra(d);
            QVERIFY(DiagramasDePrueba::ElegirPorPrefijo(*d->Grilla, clave));
            const QString plano = d->lblCodDist->text();
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&, plano](QWidget* m) {
                interno = I::ElegirInterno(*static_cast<frmMicrosAsignar*>(m), plano, anterior);
            });
            // The question before a bus is replaced, then the dialog's.
            for (int i = 0; i < 4; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
            d->cmdAsignarInterno->click();
            exito = d->Leer("Exito").toBool();
            filaDespues = internoDeLaBarra(d);
        });
        t->DiagramaUnidades();
        QVERIFY(!interno.isEmpty());
        QVERIFY(exito);
        QCOMPARE(filaAntes, anterior);
        QCOMPARE(filaDespues, interno);
        QCOMPARE(s.Valor("SELECT Interno FROM Servicios WHERE ServicioId = " + id), interno);
        QCOMPARE(s.BloqueosRetenidos(), QStringLiteral("0"));
    }
};

ZOLM_PRUEBA(PruebaDiagramasAsignaciones)

#include "tst_DiagramasAsignaciones.moc"
