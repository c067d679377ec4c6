// The board's pricing commands open the real windows: the payment forms and
// discounts of the focused service saved over one day (the board searches
// again), and a discount and an active promotion given to every service the
// board found.
#include "Pruebas.h"
#include "Usuario.h"

#include "../services/OperacionesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/discounts/frmServiciosDescuentos.h"
#include "pricing/discounts/frmServiciosFPagosDtos.h"
#include "pricing/promotions/frmPromociones.h"
#include "pricing/promotions/frmServiciosPromociones.h"
#include "ui/FuncionesVarias_Grillas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
namespace tst_TableroPreciosInterno {

// A ZOL service on sale three days ahead or later.
QString Servicio(const SesionOperaciones& s)
{
    // Takes the earliest by date and then code, so the same data gives the same service each time.
    // The result is the id as text, ready to be joined into other queries.
    return s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido IS NOT NULL "
                   "AND Fecha >= datetime(" + Pruebas::HoySql(3) + ") ORDER BY Fecha, Servicio LIMIT 1");
}

// Scripts the next bulk window of class `clase` as a user drives it: the
// item typed and searched, every row found chosen with the mouse (the
// first clicked, the last with Shift) and given it, saved, and back to the
// board; `filas` gets the rows found.
void AsignarATodos(const char* clase, const QString& item, int& filas)
{
    // Nothing here runs until the window opens, after this function has returned. So item is
    // copied, as the caller's text may be a temporary, while filas is a reference to a variable
    // that must still exist then. A QVERIFY that fails inside the script normally leaves only the
    // script: the test is marked failed, but the caller carries on.
    Plataforma::GanchoModal::Guionar(clase, [&filas, item](QWidget* w) {
        // Both bulk windows are driven through this shared base class, so one script serves
        // discounts and promotions. A window of another kind gives a null pointer and stops at the
        // next check.
        auto* v = qobject_cast<VentanaServiciosBuscados*>(w);
        QVERIFY(v);
        QVERIFY(Usuario::Mostrar(v));
        QVERIFY(Usuario::EscribirSobre(v->cboItems, item));
        QVERIFY(Usuario::Pulsar(v->cmdBuscar));
        filas = v->grdServicios->MaxRows();
        // With no rows found the script must stop here, since the last row is about to be clicked
        // by its number.
        QVERIFY(filas > 0);
        QVERIFY(Usuario::ClicCelda(v->grdServicios, 1, 1));
        QVERIFY(Usuario::ClicCelda(v->grdServicios, 1, filas, Qt::ShiftModifier));
        QVERIFY(Usuario::Pulsar(v->cmdAsignar));
        // The answer is queued before the save button is pressed, because the box appears, and
        // must be answered, while that press is still being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdGuardar));
        // Leaving the window is what gives control back to the board's command that opened it.
        QVERIFY(Usuario::Pulsar(v->cmdVolver));
    });
}

// The board's search of one day, with its company chosen.
std::unique_ptr<frmServiciosEnVenta> TableroDelDia(SesionOperaciones& s, const QDate& dia)
{
    auto t = s.Tablero();
    // The empty code leaves the search open to the day's services instead of a single one.
    BuscarServicioTablero(*t, QString(), dia);
    return t;
}

} // namespace tst_TableroPreciosInterno
} // namespace

// The commands are started through the board's own links. Each window's script has to be queued
// before its link is clicked, because the click opens the window and the script drives it from
// there.
class PruebaTableroPrecios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasFormasDePagoYDescuentosDeUnServicioSeGuardanDesdeElTablero()
    {
        namespace I = tst_TableroPreciosInterno;
        SesionOperaciones s;
        const QString id = I::Servicio(s);
        const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        const QDate dia = QDate::fromString(s.Valor("SELECT date(Fecha) FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd");
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY(EnfocarServicio(*t, codigo));
        // Shows that the window really opened. The checks inside the script would be skipped
        // without notice if it never ran.
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmServiciosFPagosDtos", [&](QWidget* w) {
            auto* v = qobject_cast<frmServiciosFPagosDtos*>(w);
            QVERIFY(v);
            QVERIFY(Usuario::Mostrar(v));
            abierto = true;
            QCOMPARE(v->txtDesde->text(), dia.toString("dd/MM/yyyy"));
            QVERIFY(Usuario::Pulsar(v->txtIgual));
            // Only the minors' discount: each box clicked to its state.
            vaSpread* g = v->sprDescuentos;
            QString sel = QStringLiteral("Sel");
            const int col = FuncionesVarias::GrillaBuscarColumna(g, sel);
            for (int f = 1; f <= g->MaxRows(); ++f) {
                const bool quiero = FuncionesVarias::GrillaDatoLeer(g, "Tipo", f) == QString("MEN");
                // A click flips the box, so only boxes in the wrong state are clicked. A "MEN" row
                // already at "1" is left alone, a "MEN" row without it is clicked on, and another
                // type at "1" is clicked off. A cell with no value counts as not selected.
                if ((FuncionesVarias::GrillaDatoLeer(g, "Sel", f).value_or(QString()).trimmed() == QLatin1String("1")) != quiero)
                    QVERIFY(Usuario::ClicCelda(g, col, f));
            }
            QVERIFY(Usuario::Pulsar(v->cmdPromocionar));
        });
        // Cleared after the first search, so that the search call required at the end can only
        // come from the board refreshing itself after the save.
        s.LimpiarRegistro();
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxItemModificarDescuentos")));
        QVERIFY(abierto);
        // group_concat lists each discount row of the service, so a type left behind or "MEN"
        // saved twice would show as a longer text.
        QCOMPARE(s.Valor("SELECT group_concat(Tipo) FROM ServiciosDescuentos WHERE ServicioId = " + id), QString("MEN"));
        QVERIFY(!s.Llamadas("Servicios_Grilla_TmpGrabar12").isEmpty());
    }

    void unDescuentoYUnaPromocionVanATodosLosServiciosEncontrados()
    {
        namespace I = tst_TableroPreciosInterno;
        SesionOperaciones s;
        const QString id = I::Servicio(s);
        const QDate dia = QDate::fromString(s.Valor("SELECT date(Fecha) FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd");
        auto t = I::TableroDelDia(s, dia);
        QVERIFY(Usuario::Mostrar(t.get()));
        // With a single row the test could not tell giving the item to the focused service from
        // giving it to the whole search.
        QVERIFY(t->dxDBGrid1->CantidadFilas() > 1);
        QVERIFY(EnfocarServicio(*t, s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id)));
        // Identifies this board's rows in ServiciosGrillaTmp. The counts below join on it, so they
        // cover the services of this search and not those of another.
        const QString clave = t->ConexionBusqueda;
        // Counts the found services of the company that are not in state 'SE'. The promotions
        // window must list exactly this many rows, and as many must end up with the promotion.
        const QString encontrados =
            s.Valor("SELECT count(*) FROM ServiciosGrillaTmp g JOIN Servicios x ON x.ServicioId = g.ServicioId "
                    "WHERE x.Estado <> 'SE' AND x.Empresa = 'ZOL' AND g.Conexion = " + clave);
        int filas = 0;
        I::AsignarATodos("frmServiciosDescuentos", QStringLiteral("DIS"), filas);
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxDescuentos")));
        QVERIFY(filas > 1);
        // Counts in the database, not on screen: there must be one 'DIS' row for each row the
        // window listed and had selected.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosDescuentos d JOIN ServiciosGrillaTmp g ON g.ServicioId = d.ServicioId "
                         "WHERE d.Tipo = 'DIS' AND g.Conexion = " + clave),
                 QString::number(filas));
        // filas is reused here, and the second script overwrites the count left by the discounts
        // window.
        I::AsignarATodos("frmServiciosPromociones", QStringLiteral("102"), filas);
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxPromocionesActivas")));
        QCOMPARE(QString::number(filas), encontrados);
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosTarifariosEspeciales p JOIN ServiciosGrillaTmp g ON g.ServicioId = p.ServicioId "
                         "WHERE p.TarifarioId = 102 AND g.Conexion = " + clave),
                 encontrados);
        // A service with only an active promotion shows promoted when searched again.
        const QString soloActiva = s.Valor("SELECT x.Servicio FROM ServiciosGrillaTmp g JOIN Servicios x ON x.ServicioId = g.ServicioId "
                                           "WHERE x.Estado <> 'SE' AND x.Empresa = 'ZOL' AND x.Promocion = '' AND g.Conexion = " + clave +
                                           " ORDER BY x.Servicio LIMIT 1");
        // Without such a service the search below would run with an empty code and prove nothing.
        // The empty Promocion in the query matters: the mark on the board can then not come from
        // that column.
        QVERIFY(!soloActiva.isEmpty());
        BuscarServicioTablero(*t, soloActiva, dia);
        QVERIFY(EnfocarServicio(*t, soloActiva));
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("Prom.").value_or(QString()), QStringLiteral("1"));
    }

    void unServicioPromocionadoMuestraSusPromociones()
    {
        SesionOperaciones s;
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Promocion <> '' "
                                   "AND Recorrido IS NOT NULL AND Fecha >= datetime(" + Pruebas::HoySql(1) + ") "
                                   "ORDER BY Fecha, Servicio LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service on sale with a promotion from tomorrow");
        const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        const QDate dia = QDate::fromString(s.Valor("SELECT date(Fecha) FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd");
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY(EnfocarServicio(*t, codigo));
        // Starts at -1 so that a script that never ran cannot be confused with a window that
        // opened with an empty grid.
        int filas = -1;
        QString servicio;
        Plataforma::GanchoModal::Guionar("frmPromociones", [&](QWidget* w) {
            auto* v = qobject_cast<frmPromociones*>(w);
            QVERIFY(v);
            QVERIFY(Usuario::Mostrar(v));
            filas = v->grdPromociones->MaxRows();
            servicio = v->txtServicio->text();
            QVERIFY(Usuario::Pulsar(v->cmdVolver));
        });
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxPromociones")));
        QCOMPARE(servicio, codigo);
        // The special fare table it carries and its promotion of the earlier format.
        QCOMPARE(filas, 2);
    }

    // A service that an active promotion template covers, and no other promotion, shows promoted on the board,
    // and "Promociones" lists the template.
    void unServicioDeUnaPlantillaActivaSeVePromocionado()
    {
        SesionOperaciones s;
        // Leaves the active template as the only source of the mark: Promocion must be empty and
        // the service must have no row in ServiciosTarifariosEspeciales.
        const QString id =
            s.Valor("SELECT s.ServicioId FROM Servicios s JOIN PromocionesPlantillasServicios ps ON ps.ServicioId = s.ServicioId "
                    "JOIN PromocionesPlantillas p ON p.Empresa = ps.Empresa AND p.Numero = ps.Numero AND p.Estado = 'A' "
                    "WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Promocion = '' AND s.Fecha >= datetime(" + Pruebas::HoySql(1) +
                    ") AND NOT EXISTS (SELECT 1 FROM ServiciosTarifariosEspeciales x WHERE x.ServicioId = s.ServicioId) "
                    "ORDER BY s.Fecha, s.Servicio LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service from tomorrow that only an active template promotes");
        const QString plantilla =
            s.Valor("SELECT p.Nombre FROM PromocionesPlantillasServicios ps JOIN PromocionesPlantillas p ON p.Empresa = ps.Empresa "
                    "AND p.Numero = ps.Numero WHERE ps.ServicioId = " + id);
        const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        const QDate dia = QDate::fromString(s.Valor("SELECT date(Fecha) FROM Servicios WHERE ServicioId = " + id), "yyyy-MM-dd");
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY(EnfocarServicio(*t, codigo));
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("Prom.").value_or(QString()), QStringLiteral("1"));
        QStringList nombres;
        Plataforma::GanchoModal::Guionar("frmPromociones", [&](QWidget* w) {
            auto* v = qobject_cast<frmPromociones*>(w);
            QVERIFY(v);
            QVERIFY(Usuario::Mostrar(v));
            // Collects the names from the second column, trimmed, in the grid's order.
            for (int f = 1; f <= v->grdPromociones->MaxRows(); ++f)
                nombres << v->grdPromociones->GetText(2, f).trimmed();
            QVERIFY(Usuario::Pulsar(v->cmdVolver));
        });
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxPromociones")));
        // Comparing the whole list also proves that there is no other row. A template named
        // "Verano" must appear once, as "Plantilla: Verano".
        QCOMPARE(nombres, QStringList{"Plantilla: " + plantilla});
    }
};

ZOLM_PRUEBA(PruebaTableroPrecios)

#include "tst_TableroPrecios.moc"
