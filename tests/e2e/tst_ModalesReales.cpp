// The program's own windows over its boards, with the loops it runs and
// nothing played by a script: the gatehouse list of the departure controls
// prints the alcohol-test form to its preview, and the services board opens
// "Asignación Múltiple de Unidades" and its second page. Each of those ends
// in every way a user ends it (minimized and restored first among them),
// and then the window under it, and at last the main window, take the
// user's clicks and keys: nothing is left blocking them.
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QThread>

#include "FormasDeTerminar.h"
#include "ModalReal.h"
#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "fleet/frmMicrosSeleccionar.h"
#include "fleet/frmMicrosSeleccionarServicios.h"
#include "operations/departure/frmControlesSalida.h"
#include "operations/departure/frmControlesSalidaPorArea.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "services/board/frmServiciosEnVenta.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace tst_ModalesRealesInterno {

// The shown top-level window of that class, or null.
template <class T>
T* Mostrada()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The grid's first row whose column holds the text; 0 when none.
int FilaCon(const vaSpread* g, int col, const QString& texto)
{
    for (int f = 1; col > 0 && f <= g->MaxRows(); ++f)
        if (g->GetText(col, f).trimmed() == texto)
            return f;
    return 0;
}
int Columna(const vaSpread* g, const char* titulo)
{
    QString nombre = QString::fromLatin1(titulo);
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

} // namespace tst_ModalesRealesInterno
} // namespace

class PruebaModalesReales : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The gatehouse list opened from the departure-controls board, a
    // departure with its driver clicked, and "F. Alcoholemia": its preview
    // stands over the list and ends in each way (the preview has no button
    // of its own that ends it); then the list takes input, and once the
    // list and the board are closed, the main window does.
    void laVistaDelFormularioDeAlcoholemia()
    {
        namespace I = tst_ModalesRealesInterno;
        using FormasDeTerminar::Forma;
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        const QString id = s.Valor(QStringLiteral(
            "SELECT v.ServicioId FROM ControlesSalida_Salidas v JOIN Servicios s ON s.ServicioId = v.ServicioId "
            "WHERE v.Cabecera = 'RET001' AND s.Chofer1 IS NOT NULL AND v.PO_Id <> 0 AND v.Fecha > %1 "
            "AND v.Fecha < datetime(%2) ORDER BY v.Fecha LIMIT 1").arg(Pruebas::AhoraSql(0, 1), Pruebas::HoySql(2)));
        QVERIFY2(!id.isEmpty(), "the demo has no departure of RET001 today or tomorrow with a driver and a gatehouse check");
        QPointer<frmControlesSalida> tablero = qobject_cast<frmControlesSalida*>(RegistroVentanas::Instancia("frmControlesSalida"));
        QVERIFY(tablero);
        QVERIFY(Usuario::Mostrar(menu));

        QStringList fallas;
        QString fallaLista;
        const auto anotar = [&fallas](const QString& que, const QString& falla) {
            if (!falla.isEmpty())
                fallas << que + QStringLiteral(": ") + falla;
        };
        QString fallaTablero;
        const bool volvio = ModalReal::Mostrar(tablero, [&] {
            QVERIFY(Usuario::Mostrar(tablero));
            ModalReal::DentroDeSuEspera(tablero, [] { return I::Mostrada<frmControlesSalidaPorArea>(); }, [&](QWidget* w) {
                auto* lista = static_cast<frmControlesSalidaPorArea*>(w);
                QVERIFY(Usuario::Mostrar(lista));
                QVERIFY(lista->cmdImprimir->isVisible());
                // Today and tomorrow, typed, and searched.
                const QDate hoy = RelojSistema::Hoy();
                QVERIFY(Usuario::EscribirSobre(lista->txtFechaDesde, hoy.toString(QStringLiteral("ddMMyyyy"))));
                QVERIFY(Usuario::EscribirSobre(lista->txtHoraDesde, QStringLiteral("0000")));
                QVERIFY(Usuario::EscribirSobre(lista->txtFechaHasta, hoy.addDays(1).toString(QStringLiteral("ddMMyyyy"))));
                QVERIFY(Usuario::EscribirSobre(lista->txtHoraHasta, QStringLiteral("2359")));
                QVERIFY(Usuario::Pulsar(lista->cmdBuscar));
                const int fila = I::FilaCon(lista->grd, frmControlesSalidaPorArea::kColId, id);
                QVERIFY2(fila > 0, qPrintable(QStringLiteral("departure %1 is not in the gatehouse list").arg(id)));
                QVERIFY(Usuario::ClicCelda(lista->grd, 3, fila));
                for (const Forma forma : FormasDeTerminar::kTodas) {
                    if (forma == Forma::SuBoton)
                        continue;
                    const QString como = FormasDeTerminar::Nombre(forma);
                    Pruebas::TomarTextosMostrados();
                    // A form printed before is annulled by the new one: yes.
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                    QString paso, falla;
                    bool vista = false;
                    ModalReal::DentroDeSuEspera(lista, [] { return I::Mostrada<QPrintPreviewDialog>(); }, [&](QWidget* p) {
                        vista = true;
                        // The desktop takes Alt+F4 for the preview.
                        bool porSiMisma = false;
                        paso = FormasDeTerminar::Terminar(p, forma, lista, nullptr, &porSiMisma);
                        if (paso.isEmpty() && !porSiMisma && forma != Forma::AltF4)
                            paso = QStringLiteral("it stays open");
                    }, &falla);
                    QVERIFY(Usuario::Pulsar(lista->cmdImprimir));
                    QVERIFY2(vista, qPrintable(como + ": no preview; shown: " + Pruebas::TextosMostrados().join(u'|')));
                    anotar(como, paso);
                    anotar(como, falla);
                    QVERIFY2(!I::Mostrada<QPrintPreviewDialog>(), qPrintable(como));
                    QVERIFY2(lista->isVisible() && !lista->isMinimized(), qPrintable(como));
                    anotar(como + QStringLiteral(", the list"), ModalReal::TomaClicYTecla(lista));
                }
                QVERIFY(Usuario::Pulsar(lista->cmdCancelar));
            }, &fallaLista);
            Plataforma::GanchoModal::Activar(false);
            QVERIFY(Usuario::Pulsar(tablero->cmdPorteria));
            Plataforma::GanchoModal::Activar(true);
            QVERIFY(!I::Mostrada<frmControlesSalidaPorArea>());
            anotar(QStringLiteral("the board"), ModalReal::TomaClicYTecla(tablero));
            QVERIFY(Usuario::CajaDeCierre(tablero));
        }, &fallaTablero);
        if (tablero)
            tablero->Descargar();
        anotar(QStringLiteral("the list"), fallaLista);
        QVERIFY2(volvio, qPrintable(fallaTablero));
        QCOMPARE(fallas.join(u'\n'), QString());
        QVERIFY(!menu->isMinimized());
        QCOMPARE(ModalReal::TomaClicYTecla(menu), QString());
    }

    // The services board's multiple bus assignment: a free bus picked on its
    // first page and "Siguiente"; the second page minimized takes the board
    // and the main window down, and the main window restored brings it back
    // on top; then it ends in each way, which ends the first page's show too:
    // the board takes input, no loop is left under it, and once the board is
    // closed the main window takes input.
    void laAsignacionMultipleYSuSegundaPagina()
    {
        namespace I = tst_ModalesRealesInterno;
        using FormasDeTerminar::Forma;
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        const QString interno = s.Valor(QStringLiteral(
            "SELECT i.Interno FROM Internos i JOIN MicrosEstados e ON e.Descripcion = i.Estado AND e.Disponible = 1 "
            "WHERE i.Empresa = 'ZOL' AND NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.EmpresaInterno = i.Empresa "
            "AND s.Interno = i.Interno) ORDER BY i.Interno LIMIT 1"));
        QVERIFY2(!interno.isEmpty(), "the demo has no free ZOL bus");
        QPointer<frmServiciosEnVenta> tablero = qobject_cast<frmServiciosEnVenta*>(RegistroVentanas::Instancia("frmServiciosEnVenta"));
        QVERIFY(tablero);
        QVERIFY(Usuario::Mostrar(menu));

        QStringList fallas;
        const auto anotar = [&fallas](const QString& que, const QString& falla) {
            if (!falla.isEmpty())
                fallas << que + QStringLiteral(": ") + falla;
        };
        QString fallaTablero;
        const bool volvio = ModalReal::Mostrar(tablero, [&] {
            QVERIFY(Usuario::Mostrar(tablero));
            int zol = -1;
            for (int i = 0; i < tablero->cmbEmpresa->count() && zol < 0; ++i)
                if (tablero->cmbEmpresa->itemText(i).startsWith(QLatin1String("ZOL")))
                    zol = i;
            QVERIFY2(zol >= 0, "the board offers no company ZOL");
            QVERIFY(Usuario::Elegir(tablero->cmbEmpresa, tablero->cmbEmpresa->itemText(zol)));
            QVERIFY(Usuario::Tab());
            const int nivel = QThread::currentThread()->loopLevel();
            for (const Forma forma : FormasDeTerminar::kTodas) {
                const QString como = FormasDeTerminar::Nombre(forma);
                QString paso, fallaPrimera, fallaSegunda;
                int nivelSegunda = 0;
                bool segunda = false;
                ModalReal::DentroDeSuEspera(tablero, [] { return I::Mostrada<frmMicrosSeleccionar>(); }, [&](QWidget* w) {
                    auto* primera = static_cast<frmMicrosSeleccionar*>(w);
                    QVERIFY(Usuario::Mostrar(primera));
                    QVERIFY(Usuario::Pulsar(primera->cmdBuscar));
                    const int fila = I::FilaCon(primera->grdUnidades, I::Columna(primera->grdUnidades, "IntNro"), interno);
                    QVERIFY2(fila > 0, qPrintable(QStringLiteral("bus %1 is not on the first page").arg(interno)));
                    QVERIFY(Usuario::ClicCelda(primera->grdUnidades, 1, fila));
                    ModalReal::DentroDeSuEspera(primera, [] { return I::Mostrada<frmMicrosSeleccionarServicios>(); }, [&](QWidget* v) {
                        auto* pagina = static_cast<frmMicrosSeleccionarServicios*>(v);
                        segunda = true;
                        nivelSegunda = QThread::currentThread()->loopLevel();
                        if (forma == Forma::MinimizadaYRestaurada) {
                            QVERIFY(Usuario::Mostrar(pagina));
                            paso = FormasDeTerminar::MinimizarYRestaurar(pagina, menu);
                            if (paso.isEmpty() && tablero->isMinimized())
                                paso = QStringLiteral("the main window restored, the board stayed down");
                        }
                        const QString fin = FormasDeTerminar::Terminar(
                            pagina, forma == Forma::MinimizadaYRestaurada ? Forma::CajaDeCierre : forma, tablero, pagina->cmdCancelar);
                        if (paso.isEmpty())
                            paso = fin;
                    }, &fallaSegunda);
                    QVERIFY(Usuario::Pulsar(primera->cmdSiguiente));
                }, &fallaPrimera);
                Plataforma::GanchoModal::Activar(false);
                QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+M"))));
                Plataforma::GanchoModal::Activar(true);
                QVERIFY2(segunda, qPrintable(como + ": no second page; shown: " + Pruebas::TomarTextosMostrados().join(u'|')));
                anotar(como, paso);
                anotar(como + QStringLiteral(", the second page"), fallaSegunda);
                anotar(como + QStringLiteral(", the first page"), fallaPrimera);
                QCOMPARE(nivelSegunda, nivel + 2);
                QCOMPARE(QThread::currentThread()->loopLevel(), nivel);
                QVERIFY2(!I::Mostrada<frmMicrosSeleccionar>() && !I::Mostrada<frmMicrosSeleccionarServicios>(), qPrintable(como));
                QVERIFY2(!tablero->isMinimized() && !menu->isMinimized(), qPrintable(como));
                anotar(como + QStringLiteral(", the board"), ModalReal::TomaClicYTecla(tablero));
            }
            QVERIFY(Usuario::CajaDeCierre(tablero));
        }, &fallaTablero);
        if (tablero)
            tablero->Descargar();
        QVERIFY2(volvio, qPrintable(fallaTablero));
        QCOMPARE(fallas.join(u'\n'), QString());
        QCOMPARE(ModalReal::TomaClicYTecla(menu), QString());
    }
};
ZOLM_PRUEBA(PruebaModalesReales)
#include "tst_ModalesReales.moc"
