// The input as a user gives it, in the running program on the demo database:
// a click right after a combo is left is never lost; the check boxes the
// board hands to its services diagram arrive ticked as they were, and stay
// two-state; an amount typed after a click is taken up to its bound, refused
// past it, and saved and shown again as typed.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "EnlacesDeLaBarra.h"
#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SalidasConCambios.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "app/ClsAplicacion.h"
#include "fleet/frmMicrosAsignar.h"
#include "operations/cash/frmCaja.h"
#include "platform/CampoNumerico.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/Importe.h"
#include "pricing/accounts/frmAgenciasCtaCteAlta.h"
#include "pricing/promotions/frmServiciosPromociones2.h"
#include "platform/fpCurrency.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "staffpay/reimbursements/frmReintegrosAsignar.h"
#include "staffpay/settlements/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/vouchers/frmReintegrosServicio.h"
#include "pricing/promotions/MatrizTramos.h"
#include "passengers/international/frmServiciosPasajeroIntCab.h"
#include "passengers/international/frmServiciosPasajerosInt.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "services/creation/frmServiciosSimulacion.h"
#include "services/occasional/frmServiciosEventual.h"
#include "platform/GrillaDatos.h"
#include "platform/Modal.h"
#include "services/board/frmServiciosEnVenta.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/BarraLateral.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_EntradaDelUsuarioInterno {

// The window of a row, open and shown as its caller shows it.
std::unique_ptr<Ventana> Abrir(const QString& clase, QWidget* menu)
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), menu);
    if (!v)
        return v;
    v->Fijar("Empresa", QStringLiteral("ZOL"));
    v->Design();
    if (!Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

using EnlacesDeLaBarra::ClicEnlace;

// Ctrl and a letter as a desktop may deliver them when Ctrl is let go
// first: the letter's release comes without Ctrl.
void CtrlSueltoAntes(Qt::Key letra)
{
    QWidget* foco = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, foco, Qt::Key_Control, QString(), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Press, foco, letra, QString(QChar(letra - Qt::Key_A + 1)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, foco, Qt::Key_Control, QString(), Qt::NoModifier);
    if (QWidget* ahora = QApplication::focusWidget())
        foco = ahora;
    QTest::sendKeyEvent(QTest::Release, foco, letra, QString(QChar(letra - Qt::Key_A + 1)), Qt::NoModifier);
    Usuario::Asentar();
}

} // namespace tst_EntradaDelUsuarioInterno
} // namespace

class PruebaClicTrasElCombo : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:

    // The filters' combos check what they hold when they are left, and an
    // empty or unknown code is cleared there: the click that left the combo
    // reaches its button all the same, at once (the live viewer's first
    // "Buscar", the departure lists' buttons).
    void elPrimerClicLlega_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("boton");
        QTest::newRow("visor de controles de salida") << "frmControlesSalidaVisualizacion" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles de salida") << "frmControlesSalida" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles por área") << "frmControlesSalidaPorArea" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles de alcoholemia") << "frmControlesSalidaAlcGrilla" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("planificación") << "frmPlanificacion" << "cmbEmpresa" << "B_Buscar";
        QTest::newRow("servicios en venta") << "frmServiciosEnVenta" << "cmbEmpresa" << "B_Buscar";
        QTest::newRow("comentarios de boletos") << "frmParadasTranspComentBoletos" << "cmbEmpresaTransportista" << "cmdAlta";
        QTest::newRow("guardias") << "frmGuardias" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("plantillas de guardias") << "frmPlantillasGuardias" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("plantilla de guardias") << "frmPlantillasGuardiasABM" << "cboEmpresa" << "cmdAgregar";
        QTest::newRow("guardia") << "frmGuardiasABM" << "cboEmpresa" << "cmdAgregar";
        QTest::newRow("caja de tráfico") << "frmTraficoCaja" << "cmbEmpresa" << "cmdAgenciaBuscar";
    }
    void elPrimerClicLlega()
    {
        QFETCH(QString, clase);
        QFETCH(QString, combo);
        QFETCH(QString, boton);
        std::unique_ptr<Ventana> v = tst_EntradaDelUsuarioInterno::Abrir(clase, m_menu);
        QVERIFY(v);
        auto* cuadro = v->findChild<QComboBox*>(combo);
        auto* pulsado = v->findChild<QAbstractButton*>(boton);
        QVERIFY(cuadro && cuadro->isEditable());
        QVERIFY(pulsado);
        int clics = 0;
        connect(pulsado, &QAbstractButton::clicked, v.get(), [&clics] { ++clics; });
        // The combo emptied by the user, and left by the click on the button.
        QVERIFY(Usuario::Clic(cuadro->lineEdit()));
        QVERIFY(Usuario::Tecla(QKeySequence(QKeySequence::SelectAll)));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QCOMPARE(cuadro->currentText(), QString());
        QVERIFY(Usuario::Pulsar(pulsado));
        QCOMPARE(clics, 1);
        QVERIFY(!pulsado->isDown());
        v->close();
    }
};
ZOLM_PRUEBA(PruebaClicTrasElCombo)

class PruebaCasillasDeDosEstados : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    // The board opened from the main window, a state filter ticked by a
    // click, and the services diagram opened from the side bar: each box
    // arrives as the board had it, and a click on a ticked one clears it.
    void elDiagramaDeServiciosLlegaComoElTablero()
    {
        namespace I = tst_EntradaDelUsuarioInterno;
        const QStringList casillas = {"chkTodos", "chkActivos", "chkRefuerzos", "chkInactivos", "chkVaciosDeLinea", "chkFueraLinea"};
        QMap<QString, Qt::CheckState> enElTablero, enElDiagrama;
        QMap<QString, bool> tresEstados;
        Qt::CheckState trasUnClic = Qt::PartiallyChecked;
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmGrillaServicios", [&](QWidget* w) {
            abierto = true;
            for (const QString& c : casillas)
                if (auto* casilla = w->findChild<QCheckBox*>(c)) {
                    enElDiagrama[c] = casilla->checkState();
                    tresEstados[c] = casilla->isTristate();
                }
            auto* activos = w->findChild<QCheckBox*>(QStringLiteral("chkActivos"));
            if (Usuario::Mostrar(w) && activos && Usuario::Clic(activos))
                trasUnClic = activos->checkState();
        });
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            auto* empresa = w->findChild<QComboBox*>(QStringLiteral("cmbEmpresa"));
            QVERIFY(empresa && empresa->count() > 0);
            QVERIFY(Usuario::Elegir(empresa, empresa->itemText(0)));
            QVERIFY(Usuario::Tab());
            // The state switches are exclusive: "Activos" alone stays ticked.
            QVERIFY(Usuario::Clic(w->findChild<QCheckBox*>(QStringLiteral("chkActivos"))));
            for (const QString& c : casillas)
                enElTablero[c] = w->findChild<QCheckBox*>(c)->checkState();
            QVERIFY(I::ClicEnlace(w->findChild<BarraLateral*>(QStringLiteral("dxSideBar1")), QStringLiteral("dxItemDiagramaServicios")));
            w->close();
        });
        QVERIFY(Usuario::Pulsar(m_menu->cmdServiciosEnVenta));
        QVERIFY(abierto);
        QCOMPARE(enElTablero.value("chkActivos"), Qt::Checked);
        QCOMPARE(enElTablero.value("chkTodos"), Qt::Unchecked);
        QVERIFY(!enElDiagrama.isEmpty());
        for (auto it = enElDiagrama.cbegin(); it != enElDiagrama.cend(); ++it) {
            QVERIFY2(it.value() == enElTablero.value(it.key()), qPrintable(it.key()));
            QVERIFY2(!tresEstados.value(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(trasUnClic, Qt::Unchecked);
    }
};
ZOLM_PRUEBA(PruebaCasillasDeDosEstados)

class PruebaAtajosDelTablero : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    // The board's "Asignar Unidades" by Ctrl+U with the focus on the row the
    // user clicked does what its side-bar link does on that row, also when
    // Ctrl is let go before the U.
    void ctrlUTrasUnClicEnLaGrilla_data()
    {
        QTest::addColumn<bool>("ctrlSueltoAntes");
        QTest::newRow("Ctrl+U") << false;
        QTest::newRow("Ctrl suelto antes que la U") << true;
    }
    void ctrlUTrasUnClicEnLaGrilla()
    {
        QFETCH(bool, ctrlSueltoAntes);
        namespace I = tst_EntradaDelUsuarioInterno;
        int dialogos = 0;
        for (int vez = 0; vez < 2; ++vez)   // by the key, then by the link
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
                ++dialogos;
                static_cast<frmMicrosAsignar*>(w)->B_Cancelar->click();
            });
        QStringList porAtajo, porEnlace;
        int dialogosPorAtajo = -1;
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            auto* t = static_cast<frmServiciosEnVenta*>(w);
            QVERIFY(Usuario::Mostrar(t));
            QVERIFY(Usuario::Pulsar(t->B_Buscar));
            QVERIFY(t->dxDBGrid1->CantidadFilas() > 0);
            QTreeView* vista = t->dxDBGrid1->Vista();
            const QModelIndex fila = vista->model()->index(0, 1);
            QVERIFY(fila.isValid());
            Pruebas::TomarTextosMostrados();
            QVERIFY(Usuario::Clic(vista->viewport(), vista->visualRect(fila).center()));
            QVERIFY(vista->hasFocus());
            if (ctrlSueltoAntes)
                I::CtrlSueltoAntes(Qt::Key_U);
            else
                QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+U"))));
            porAtajo = Pruebas::TomarTextosMostrados();
            dialogosPorAtajo = dialogos;
            QVERIFY(I::ClicEnlace(t->findChild<BarraLateral*>(QStringLiteral("dxSideBar1")), QStringLiteral("dxItemAsignarUnidades")));
            porEnlace = Pruebas::TomarTextosMostrados();
            t->close();
        });
        QVERIFY(Usuario::Pulsar(m_menu->cmdServiciosEnVenta));
        QCOMPARE(porAtajo, porEnlace);
        QCOMPARE(dialogos, 2);
        QCOMPARE(dialogosPorAtajo, 1);
    }

    // A code field's Ctrl+A lists the codes entered, also when Ctrl is let
    // go before the A.
    void ctrlAEnElCodigo_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("ctrlSueltoAntes");
        for (bool suelto : {false, true}) {
            const char* como = suelto ? ", Ctrl suelto antes" : "";
            QTest::addRow("rutas%s", como) << "frmRutasABM" << "txtRuta" << suelto;
            QTest::addRow("recorridos%s", como) << "frmRecorridosABM" << "txtCodigoRecorrido" << suelto;
        }
    }
    void ctrlAEnElCodigo()
    {
        QFETCH(QString, clase);
        QFETCH(QString, campo);
        QFETCH(bool, ctrlSueltoAntes);
        std::unique_ptr<Ventana> v = tst_EntradaDelUsuarioInterno::Abrir(clase, m_menu);
        QVERIFY(v);
        Plataforma::GanchoModal::Limpiar();
        QVERIFY(Usuario::Clic(v->findChild<QWidget*>(campo)));
        if (ctrlSueltoAntes)
            tst_EntradaDelUsuarioInterno::CtrlSueltoAntes(Qt::Key_A);
        else
            QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+A"))));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmGrillaAyuda"});
        v->close();
    }

    // The combos whose picker opens when Ctrl is let go: Ctrl tapped alone
    // and Ctrl+S open it; Ctrl+A selects the combo's text and Ctrl+C copies
    // it, and letting Ctrl go after them opens nothing.
    void soltarCtrlAbreElSelectorSalvoTrasEditar_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<bool>("abre");
        const QList<std::pair<const char*, const char*>> combos = {{"frmAgenciasTraficoParadas", "cmbAgenciasTrafico"},
                                                                   {"frmUbicacionPersonalReporte", "cmbEmpresas"},
                                                                   {"frmUbicacionUnidadeslReporte", "cmbAgenciasTrafico"}};
        for (const auto& [clase, combo] : combos) {
            QTest::addRow("%s, Ctrl solo", clase) << clase << combo << "Ctrl" << true;
            QTest::addRow("%s, Ctrl+S", clase) << clase << combo << "Ctrl+S" << true;
            QTest::addRow("%s, Ctrl+A", clase) << clase << combo << "Ctrl+A" << false;
            QTest::addRow("%s, Ctrl+C", clase) << clase << combo << "Ctrl+C" << false;
        }
    }
    void soltarCtrlAbreElSelectorSalvoTrasEditar()
    {
        QFETCH(QString, clase);
        QFETCH(QString, combo);
        QFETCH(QString, tecla);
        QFETCH(bool, abre);
        std::unique_ptr<Ventana> v = tst_EntradaDelUsuarioInterno::Abrir(clase, m_menu);
        QVERIFY(v);
        auto* c = v->findChild<QComboBox*>(combo);
        QVERIFY(c && c->lineEdit());
        QVERIFY(Usuario::Clic(c->lineEdit()));
        QVERIFY(c->hasFocus());
        if (c->currentText().isEmpty())
            QVERIFY(Usuario::Teclear(QStringLiteral("R")));
        const QString texto = c->currentText();
        Plataforma::GanchoModal::Limpiar();
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmComboSeleccionarDeGrilla"), [](QWidget* w) { w->close(); });
        if (tecla == QLatin1String("Ctrl")) {
            QTest::keyPress(c, Qt::Key_Control);
            QTest::keyRelease(c, Qt::Key_Control);
            Usuario::Asentar();
        } else {
            QVERIFY(Usuario::Tecla(QKeySequence(tecla)));
        }
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), abre ? QStringList{"frmComboSeleccionarDeGrilla"} : QStringList());
        if (!abre) {
            QCOMPARE(c->currentText(), texto);
            QVERIFY(c->hasFocus());
            if (tecla == QLatin1String("Ctrl+A"))
                QCOMPARE(c->lineEdit()->selectedText(), texto);
        }
        v->close();
    }
};
ZOLM_PRUEBA(PruebaAtajosDelTablero)

class PruebaEscapeCierra : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:

    // The active-users report closes on Escape wherever the focus is: the
    // company combo it opens in, the search button, the tree of users.
    void usuariosZolm_data()
    {
        QTest::addColumn<QString>("foco");
        QTest::newRow("al abrir") << "";
        QTest::newRow("tras Buscar") << "cmdBuscar";
        QTest::newRow("en el árbol") << "trvActual";
    }
    void usuariosZolm()
    {
        QFETCH(QString, foco);
        std::unique_ptr<Ventana> v = tst_EntradaDelUsuarioInterno::Abrir("frmInformesGerenciaUsuarios", m_menu);
        QVERIFY(v);
        if (!foco.isEmpty()) {
            auto* boton = v->findChild<QAbstractButton*>(QStringLiteral("cmdBuscar"));
            QVERIFY(Usuario::Pulsar(boton));
            if (foco != "cmdBuscar")
                QVERIFY(Usuario::Clic(v->findChild<QWidget*>(foco)));
        }
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QVERIFY2(!v->isVisible(), qPrintable(Usuario::Foco() ? Usuario::Foco()->objectName() : QString()));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }
};
ZOLM_PRUEBA(PruebaEscapeCierra)

class PruebaFechasTecleadas : public PruebaConPrograma {
    Q_OBJECT

    // The demo's international trip whose documents are partly completed.
    QStringList ServicioInternacional() const
    {
        const QString id = m_sesion->Valor("SELECT p.ServicioId FROM ServiciosPasajerosInt p JOIN ServiciosPasajerosIntDatos d "
                                           "ON d.Identidad = p.Identidad JOIN Boletos b ON b.ServicioId = p.ServicioId LIMIT 1");
        return {m_sesion->Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id),
                m_sesion->Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
    }

    // The international passenger list of that service, as the board opens it with the rights to edit it.
    std::unique_ptr<frmServiciosPasajerosInt> AbrirListaInternacional()
    {
        const QStringList s = ServicioInternacional();
        return Abrir<frmServiciosPasajerosInt>([&s](frmServiciosPasajerosInt& v) {
            v.Empresa = "ZOL";
            v.Servicio = s.value(0);
            v.Fecha = s.value(1);
            v.AplicacionExistente = 2;
            v.PermisoPasajerosInt = true;
            v.PermisoAgregarPasajeroInt = true;
        });
    }

private Q_SLOTS:

    // The manifest header's "Con Fecha": digits go into the slots and are the
    // date; a date typed halfway is refused with a message once, the focus kept.
    void conFechaDelEncabezado()
    {
        const QStringList s = ServicioInternacional();
        auto h = Abrir<frmServiciosPasajeroIntCab>([&s](frmServiciosPasajeroIntCab& v) {
            v.Empresa = "ZOL";
            v.Servicio = s.value(0);
            v.Fecha = s.value(1);
            v.AplicacionExistente = 2;
            v.PermisoPasajeroInt = true;
        });
        QVERIFY(h);
        QVERIFY(Usuario::Escribir(h->fpConFecha, "18122026"));
        QVERIFY(Usuario::Tab());
        QCOMPARE(h->fpConFecha->Value(), QString("18/12/2026"));
        QVERIFY(!h->fpConFecha->hasFocus());
        QVERIFY(Usuario::Escribir(h->fpConFecha, "3112"));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
        QVERIFY(h->fpConFecha->hasFocus());
        QCOMPARE(h->fpConFecha->displayText(), QString("31/12/____"));
        QCOMPARE(h->fpConFecha->Value(), QString("18/12/2026"));
        h->close();
    }

    // The passenger grid's birth date, typed as digits and left by Tab.
    void nacimientoEnLaGrilla()
    {
        using Lista = frmServiciosPasajerosInt;
        auto l = AbrirListaInternacional();
        QVERIFY(l);
        vaSpread* g = l->grdPasajeros;
        QVERIFY(Usuario::EscribirEnCelda(g, Lista::cNacimiento, 1, "18121990", QKeySequence(Qt::Key_Tab)));
        QCOMPARE(g->GetText(Lista::cNacimiento, 1), QString("18/12/1990"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(Usuario::EscribirEnCelda(g, Lista::cNacimiento, 1, "1812", QKeySequence(Qt::Key_Tab)));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
        QVERIFY(qobject_cast<fpDateTime*>(Usuario::Foco()));
        QCOMPARE(g->GetText(Lista::cNacimiento, 1), QString("18/12/1990"));
        l->close();
    }

    // A birth date changed in the list and not saved: every way out asks
    // once before it is lost; No keeps it, Sí closes and nothing is stored.
    void salirTrasCambiarUnNacimientoPregunta_data() { SalidasConCambios::Filas(); }
    void salirTrasCambiarUnNacimientoPregunta()
    {
        QFETCH(SalidasConCambios::Forma, forma);
        using Lista = frmServiciosPasajerosInt;
        auto l = AbrirListaInternacional();
        QVERIFY(l);
        auto huellas = [this] {
            QMap<QString, QByteArray> h = m_sesion->Servidor.Huellas();
            h.remove(QStringLiteral("ServidorSesiones"));
            return h;
        };
        const QMap<QString, QByteArray> antes = huellas();
        vaSpread* g = l->grdPasajeros;
        QVERIFY(Usuario::EscribirEnCelda(g, Lista::cNacimiento, 1, "18121990"));
        QCOMPARE(g->GetText(Lista::cNacimiento, 1), QString("18/12/1990"));
        SalidasConCambios::PreguntaUnaVez(l.get(), forma, l->cmdCancelar, Pruebas::kPerderCambios,
                                          [&] { return g->GetText(Lista::cNacimiento, 1); });
        QVERIFY(huellas() == antes);
    }

    // The occasional service's time of a stop: "2599" is no time.
    void horaDeLaHojaEventual()
    {
        const QDateTime salida(RelojSistema::Hoy().addDays(1), QTime(13, 0));
        auto v = Abrir<frmServiciosEventual>([&salida](frmServiciosEventual& e) {
            e.Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Camino", "101").Fijar("Fecha", salida)
                .Fijar("ServicioClaseOriginal", "CAM").Fijar("PermisoModificarClase", false);
        });
        QVERIFY(v);
        vaSpread* r = v->grdRecorridoOriginal;
        QVERIFY(r->MaxRows() > 1);
        const QString antes = r->GetText(4, 2);
        QVERIFY(Usuario::EscribirEnCelda(r, 4, 2, "2599", QKeySequence(Qt::Key_Tab)));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Hora incorrecta\rDebe ser del tipo hora:minutos"});
        QCOMPARE(r->GetText(4, 2), antes);
        QVERIFY(qobject_cast<fpDateTime*>(Usuario::Foco()));
        QVERIFY(Usuario::Teclear("1430"));
        QVERIFY(Usuario::Tab());
        QCOMPARE(r->GetText(4, 2), QString("14:30"));
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        v->close();
    }

    // The season simulation's range: a start typed halfway is refused once,
    // by the field, the focus kept; an emptied start with an end says so when
    // the field is left, once for that text.
    void rangoDeLaSimulacion()
    {
        auto s = Abrir<frmServiciosSimulacion>([](frmServiciosSimulacion& v) { v.Empresa = "ZOL"; });
        QVERIFY(s);
        QVERIFY(Usuario::Escribir(s->C_FecFin, RelojSistema::Hoy().addDays(7).toString("ddMMyyyy")));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        QVERIFY(Usuario::Escribir(s->C_FecIni, "3112"));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
        QVERIFY(s->C_FecIni->hasFocus());
        QVERIFY(Usuario::Tecla(QKeySequence(QKeySequence::SelectAll)));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Clic(s->C_FecIni));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
        s->close();
    }

    // The board's dates: one typed halfway is refused once, the focus kept;
    // not again on more Tabs, nor when the field is clicked again and left,
    // until its text changes.
    void fechaDelTablero()
    {
        QStringList mostrados, otraVez, cambiada;
        bool retenida = false;
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            auto* t = static_cast<frmServiciosEnVenta*>(w);
            QVERIFY(Usuario::Mostrar(t));
            Pruebas::TomarTextosMostrados();
            QVERIFY(Usuario::Escribir(t->Te_fec_desde, "3112"));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Tab());
            mostrados = Pruebas::TomarTextosMostrados();
            retenida = t->Te_fec_desde->hasFocus();
            QVERIFY(Usuario::Clic(t->TE_Sercod));
            QVERIFY(Usuario::Clic(t->Te_fec_desde));
            QVERIFY(Usuario::Tab());
            otraVez = Pruebas::TomarTextosMostrados();
            // Another text is checked again.
            QVERIFY(Usuario::Escribir(t->Te_fec_desde, "3011"));
            QVERIFY(Usuario::Tab());
            cambiada = Pruebas::TomarTextosMostrados();
            QVERIFY(Usuario::Escribir(t->Te_fec_desde, RelojSistema::Hoy().toString("ddMMyyyy")));
            QVERIFY(Usuario::Tab());
            t->close();
        });
        QVERIFY(Usuario::Pulsar(m_menu->cmdServiciosEnVenta));
        QCOMPARE(mostrados, QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
        QVERIFY(retenida);
        QCOMPARE(otraVez, QStringList());
        QCOMPARE(cambiada, QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año"});
    }

    // The cash closing's range typed reversed says so once: not again when
    // the field is left or entered, nor when the window is left by "Volver".
    void rangoInvertidoDelCierreDeCaja()
    {
        auto c = Abrir<frmCaja>([this](frmCaja& v) {
            v.Fijar("apl", QVariant::fromValue<QObject*>(m_menu->Aplicacion())).Fijar("Agencia", "RET001").Fijar("AgenciaDes", "RET001");
            v.Design();
        });
        QVERIFY(c);
        const QString ayer = RelojSistema::Hoy().addDays(-1).toString("ddMMyyyy");
        QVERIFY(Usuario::Escribir(c->txtHasta, ayer));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El rango fechas Desde - Hasta  no es el correcto"});
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Clic(c->txtHasta));
        QVERIFY(Usuario::Pulsar(c->cmdVolver));
        QVERIFY(!c->isVisible());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
    }
};
ZOLM_PRUEBA(PruebaFechasTecleadas)

class PruebaImportesTecleados : public PruebaConPrograma {
    Q_OBJECT

    std::unique_ptr<frmAgenciasCtaCteAlta> Movimiento()
    {
        return Abrir<frmAgenciasCtaCteAlta>([](frmAgenciasCtaCteAlta& w) {
            w.Fijar("Empresa", "ZOL").Fijar("EmpresaNombre", "Zolm Bus").Fijar("Agencia", "RET001").Fijar("AgenciaDescripcion", "Retiro");
        });
    }
    // A paid voucher of 3,000.00 still to settle, as the settlements list opens it.
    std::unique_ptr<frmRendicionDeReintegrosMultiple> Rendicion()
    {
        const QString numero = m_sesion->Valor("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                               "AND ARendir - Rendido = 3000 ORDER BY Numero LIMIT 1");
        return Abrir<frmRendicionDeReintegrosMultiple>([&numero](frmRendicionDeReintegrosMultiple& w) {
            w.Empresa = "ZOL";
            w.Reintegro = numero;
            w.FijarPendiente("3000");
        });
    }

    // A number field typed into after a click, past its bound: refused on
    // leaving with the message that names the bound, the typed text and the
    // focus kept; then the amount taken typed over it.
    static void PasadoYTomado(CampoNumerico* campo, const QString& pasado, const QString& mensaje, const QString& tomado)
    {
        QVERIFY(Usuario::Escribir(campo, pasado));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
        QVERIFY(campo->hasFocus());
        QCOMPARE(Formatos::SinSeparadores(campo->text()), pasado);
        QVERIFY(Usuario::Teclear(tomado));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
    }

    // The voucher list searched by one number, the paid ones shown.
    std::unique_ptr<frmReintegrosServicio> ListaDeVales(const QString& numero)
    {
        auto w = Abrir<frmReintegrosServicio>([](frmReintegrosServicio& v) {
            v.TipoConsulta = frmReintegrosServicio::Busqueda;
            v.ServicioEmpresa = "ZOL";
            v.Agencia = "RET001";
        });
        if (!w || !Usuario::Escribir(w->fpReintegroDesde, numero) || !Usuario::Tab() || !Usuario::Escribir(w->fpReintegroHasta, numero)
            || !Usuario::Tab() || !Usuario::Pulsar(w->chkMostrarPagados) || !Usuario::Pulsar(w->cmdBuscar) || w->grdReintegros->MaxRows() != 1
            || !Usuario::ClicCelda(w->grdReintegros, 2, 1))
            return nullptr;
        return w;
    }
    static QString Celda(const vaSpread* g, const char* columna, int fila)
    {
        QString nombre = QString::fromUtf8(columna);
        const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
        return col < 1 ? QString() : g->model()->index(fila - 1, col - 1).data().toString().trimmed();
    }

    // "Valor a Compensar" of driver 1 of a service, whose driver owes part
    // of an earlier voucher: the voucher saved with it, the earlier ones
    // settled by it, and the assignment reopened shows what is still owed.
    void Compensar(Importe menos)
    {
        const QString id = m_sesion->Valor(
            "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Chofer1 IS NOT NULL"
            " AND s.Chofer2 IS NOT NULL AND s.Azafata IS NOT NULL AND s.Reintegros IN ('', 'P') AND s.PlantillaReintegros <> ''"
            " AND s.Recorrido IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId"
            " AND t.Legajo NOT IN (s.Chofer1, s.Chofer2, s.Azafata)) AND NOT EXISTS (SELECT 1 FROM PersonalReintegros r WHERE"
            " r.ServicioId = s.ServicioId AND r.Estado <> 'A') AND EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.Empresa = 'ZOL'"
            " AND r.Legajo = s.Chofer1 AND r.Estado <> 'A' AND r.ARendir > r.Rendido)"
            // The lunch and dinner the trip earns by timetable cover what is owed.
            " AND (SELECT sum(r.ARendir - r.Rendido) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND r.Legajo = s.Chofer1"
            " AND r.Estado <> 'A' AND r.ARendir > r.Rendido) <= (SELECT CASE WHEN strftime('%H:%M', s.Fecha) < g.CobraAlmuerzo"
            " AND (date(s.Llegada) > date(s.Fecha) OR strftime('%H:%M', s.Llegada) >= g.NoCobraAlmuerzo) THEN g.ValorAlmuerzo"
            " ELSE 0 END + CASE WHEN strftime('%H:%M', s.Fecha) < g.CobraCena AND (date(s.Llegada) > date(s.Fecha)"
            " OR strftime('%H:%M', s.Llegada) >= g.NoCobraCena) THEN g.ValorCena ELSE 0 END"
            " FROM ReintegrosParametros g WHERE g.Empresa = 'ZOL' ORDER BY g.Item DESC LIMIT 1) ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!id.isEmpty(), "the demo has no service without vouchers whose first driver owes part of an earlier one");
        const auto campo = [&](const QString& c) { return m_sesion->Valor("SELECT " + c + " FROM Servicios WHERE ServicioId = " + id); };
        const QString legajo = campo("Chofer1");
        const auto asignacion = [&] {
            return Abrir<frmReintegrosAsignar>([&](frmReintegrosAsignar& v) {
                v.ServicioEmpresa = "ZOL";
                v.ServicioCodigo = campo("Servicio");
                v.ServicioFecha = QDateTime::fromString(campo("strftime('%Y-%m-%d %H:%M', Fecha)"), "yyyy-MM-dd HH:mm");
                v.EmpresaC1 = v.EmpresaC2 = v.EmpresaAz = "ZOL";
                v.LegajoC1 = legajo;
                v.LegajoC2 = campo("Chofer2");
                v.LegajoAz = campo("Azafata");
                v.HayValesAnteriores = true;
            });
        };
        // "Pendiente de rendición: $ 1500.00"
        const auto pendiente = [](const frmReintegrosAsignar& w) {
            return Importe::LeerO(Formatos::SinSeparadores(w.Paneles[0].lblARendir->text().section(QStringLiteral("$ "), 1).trimmed()));
        };
        Importe debia, tomado;
        {
            auto w = asignacion();
            QVERIFY(w);
            frmReintegrosAsignar::Panel& p = w->Paneles[0];
            QVERIFY(p.fpValorCompensacion->isEnabled());
            debia = pendiente(*w);
            QVERIFY(debia > Importe());
            tomado = debia - menos;
            QVERIFY(Usuario::Pulsar(p.chkGenerar));
            PasadoYTomado(p.fpValorCompensacion, (debia + Importe::LeerO(u"0.01")).Texto(), "El valor no puede superar " + debia.Mostrado() + ".",
                          tomado.Texto());
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(p.fpValorCompensacion->Monto(), tomado);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados(), (QStringList{"¿Está seguro de asignar reintegros al personal seleccionado?",
                                                                   "Se grabaron los reintegros con éxito"}));
            w->close();
        }
        QCOMPARE(Importe::LeerO(m_sesion->Valor("SELECT printf('%.2f', ValorCompensacion) FROM PersonalReintegros WHERE ServicioId = " + id
                                                + " AND Legajo = " + legajo)),
                 tomado);
        QCOMPARE(Importe::LeerO(m_sesion->Valor("SELECT printf('%.2f', coalesce(sum(ARendir - Rendido), 0)) FROM PersonalReintegros WHERE "
                                                "Empresa = 'ZOL' AND Estado <> 'A' AND ARendir > Rendido AND Legajo = " + legajo)),
                 menos);
        auto w = asignacion();
        QVERIFY(w);
        QCOMPARE(pendiente(*w), menos);
        w->close();
    }

    // The cash of a settlement, from the voucher list, bound by what the
    // voucher has pending: saved, read from the settlement and the voucher,
    // and the list searched again shows what is still pending.
    void Rendir(Importe menos)
    {
        const QString numero = m_sesion->Valor("SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                               "AND ARendir > Rendido");
        QVERIFY2(!numero.isEmpty(), "the demo has no paid voucher of Zolm Bus with something to settle");
        const auto leido = [&](const char* c) {
            return Importe::LeerO(m_sesion->Valor(QStringLiteral("SELECT printf('%.2f', %1) FROM PersonalReintegros WHERE Empresa = 'ZOL' "
                                                                 "AND Numero = %2").arg(QLatin1String(c), numero)));
        };
        const Importe rendido = leido("Rendido"), debia = leido("ARendir - Rendido"), tomado = debia - menos;
        QString cabecera;
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [](QWidget* w) { w->close(); });
        Plataforma::GanchoModal::Guionar("frmRendicionDeReintegrosMultiple", [&](QWidget* v) {
            using R = frmRendicionDeReintegrosMultiple;
            auto* r = static_cast<R*>(v);
            QVERIFY(Usuario::Mostrar(r));
            vaSpread* g = r->grdRendiciones;
            QCOMPARE(r->fpARendir->Monto(), debia);
            QCOMPARE(g->GetText(R::ColTipo, 1), QString("EFEC"));
            const QString pasado = (debia + Importe::LeerO(u"0.01")).Texto();
            QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, 1, pasado, QKeySequence(Qt::Key_Tab)));
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El valor no puede superar " + debia.Mostrado() + "."});
            auto* editor = qobject_cast<CampoNumerico*>(Usuario::Foco());
            QVERIFY(editor);
            QCOMPARE(Formatos::SinSeparadores(editor->text()), pasado);
            QVERIFY(Usuario::Teclear(tomado.Texto()));
            QVERIFY(Usuario::Tab());
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
            QCOMPARE(r->fpTotal->Monto(), tomado);
            QVERIFY(Usuario::Pulsar(r->cmdAceptar));
            cabecera = r->CabeceraId;
            if (r->isVisible())
                r->close();
        });
        {
            auto w = ListaDeVales(numero);
            QVERIFY(w);
            QVERIFY(Usuario::Pulsar(w->cmdRendir));
            QVERIFY2(cabecera.toInt() > 0, qPrintable(Pruebas::TextosMostrados().join(u'\n')));
            w->close();
        }
        QCOMPARE(m_sesion->Valor("SELECT r.Numero || ' ' || printf('%.2f', r.Monto) || ' ' || i.Tipo || ' ' || printf('%.2f', i.Importe) FROM "
                                 "PersonalRendiciones r JOIN PersonalRendicionesItems i ON i.CabeceraId = r.CabeceraId WHERE r.CabeceraId = "
                                 + cabecera),
                 numero + ' ' + tomado.Mostrado(2, false) + " EFEC " + tomado.Mostrado(2, false));
        QCOMPARE(leido("Rendido"), rendido + tomado);
        auto w = ListaDeVales(numero);
        QVERIFY(w);
        QCOMPARE(Celda(w->grdReintegros, "A Rendir", 1), menos.Mostrado());
        QCOMPARE(w->lblTotalPendienteRendicion->text(), menos.Mostrado());
        QCOMPARE(w->cmdRendir->isEnabled(), menos > Importe());
        w->close();
    }

    // The percentage of a new template's stretches, bound by 100: applied
    // to the stretches of a week of a line, saved, read from the template's
    // stretches and shown again by the template reopened.
    void Porcentaje(Importe menos)
    {
        const QDate hoy = RelojSistema::Hoy();
        const Importe tomado = Importe::DeUnidades(100) - menos;
        {
            auto w = Abrir<frmServiciosPromociones2>([](frmServiciosPromociones2& v) {
                v.Empresa = "ZOL";
                v.TipoOperacion = 0;
                v.Numero = "0";
            });
            QVERIFY(w);
            QVERIFY(Usuario::EscribirSobre(w->cmbLineas, "L010") && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(w->cmbCalidades, "SC") && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(w->fpFechaDesde, hoy.addDays(1).toString("dd/MM/yyyy")) && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(w->fpFechaHasta, hoy.addDays(7).toString("dd/MM/yyyy")) && Usuario::Tab());
            for (QCheckBox* dia : w->chkDias)
                if (!dia->isChecked())
                    QVERIFY(Usuario::Clic(dia));
            QVERIFY(Usuario::Pulsar(w->cmdBuscar));
            QVERIFY2(w->grdServiciosAfectados->MaxRows() > 0, "the demo has no Semicama service of line L010 in the coming week");
            QVERIFY(Usuario::Completar(w->txtNombre, "Semana al " + tomado.Mostrado(2, false) + " %"));
            QVERIFY(Usuario::Elegir(w->cmbEstados, w->cmbEstados->itemText(0)));
            QTabBar* pestanas = w->SSIndexTab1->tabBar();
            QVERIFY(Usuario::Clic(pestanas, pestanas->tabRect(1).center()));   // "Promociones de Tramos"
            QVERIFY(Usuario::Elegir(w->cboTipoValor, "Promociones"));
            QVERIFY(Usuario::Elegir(w->cmbTipoValorTramos, "Diferencia en %"));
            PasadoYTomado(w->fpImporteGral, "150", "El valor no puede superar 100.00.", tomado.Texto());
            if (QTest::currentTestFailed())
                return;
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            QVERIFY(!w->Matriz.TramosPromocionados().isEmpty());
            for (int i = 0; i < 3; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            QCOMPARE(Pruebas::TomarTextosMostrados().last(), QString("La Promoción fue grabada y Aplicada a los servicios"));
            w->close();
        }
        const QString numero = m_sesion->Valor("SELECT max(Numero) FROM PromocionesPlantillas WHERE Empresa = 'ZOL'");
        QCOMPARE(m_sesion->Valor("SELECT Nombre FROM PromocionesPlantillas WHERE Empresa = 'ZOL' AND Numero = " + numero),
                 "Semana al " + tomado.Mostrado(2, false) + " %");
        const QString guardado = "SELECT group_concat(DISTINCT printf('%.2f', PromoValor) || ' ' || PromoTipo) FROM PromocionesPlantillasTramos "
                                 "WHERE Empresa = 'ZOL' AND Numero = " + numero;
        QCOMPARE(m_sesion->Valor(guardado), tomado.Mostrado(2, false) + " %");
        auto w = Abrir<frmServiciosPromociones2>([&numero](frmServiciosPromociones2& v) {
            v.Empresa = "ZOL";
            v.TipoOperacion = 1;
            v.Numero = numero;
        });
        QVERIFY(w);
        const QList<MatrizTramos::TramoPromocionado> tramos = w->Matriz.TramosPromocionados();
        QVERIFY(!tramos.isEmpty());
        QCOMPARE(qsizetype(m_sesion->Valor("SELECT count(*) FROM PromocionesPlantillasTramos WHERE Empresa = 'ZOL' AND Numero = " + numero).toInt()),
                 tramos.size());
        for (const MatrizTramos::TramoPromocionado& t : tramos)
            QCOMPARE(t.PromoValor + ' ' + t.PromoTipo, tomado.Mostrado(2, false) + " %");
        w->close();
    }

private Q_SLOTS:
    // Amounts as a user types them: a click into the amount (empty or not)
    // and the digits give that amount; one past the field's maximum is
    // refused when left, naming the maximum, the typed text and the focus
    // kept; the maximum itself is taken.
    void seTecleanEnteros_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");   // empty: taken
        QTest::addColumn<QString>("valor");     // what the field or the cell holds after the leave
        QTest::newRow("movimiento de agencia: con decimales") << "movimiento" << "1234.56" << "" << "1234.56";
        QTest::newRow("movimiento de agencia: el punto va a los decimales") << "movimiento" << "12.5" << "" << "12.5";
        const QString efectivo = "El valor no puede superar $3,000.00.";
        QTest::newRow("efectivo de la rendición: lo pendiente") << "rendición" << "3000" << "" << "3000";
        QTest::newRow("efectivo de la rendición: un centavo más") << "rendición" << "3000.01" << efectivo << "0";
        QTest::newRow("efectivo de la rendición: 4000") << "rendición" << "4000" << efectivo << "0";
        // A new template's bulk value as a percentage: from -100 to 100.
        QTest::newRow("porcentaje de la plantilla: 100") << "promoción" << "100" << "" << "100";
        QTest::newRow("porcentaje de la plantilla: 150")
            << "promoción" << "150" << "El valor no puede superar 100.00." << "0";
        QTest::newRow("porcentaje de la plantilla: -100") << "promoción" << "-100" << "" << "-100";
        QTest::newRow("porcentaje de la plantilla: -100.01")
            << "promoción" << "-100.01" << "El valor no puede ser menor que -100.00." << "0";
    }
    void seTecleanEnteros()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, valor);
        const QStringList esperados = mensaje.isEmpty() ? QStringList() : QStringList{mensaje};
        if (ventana == "movimiento") {
            auto w = Movimiento();
            QVERIFY(w);
            QVERIFY(Usuario::Escribir(w->Tx_MovImp, tecleado));
            QVERIFY(Usuario::Tab());
            QCOMPARE(Pruebas::TextosMostrados(), esperados);
            QCOMPARE(Formatos::SinSeparadores(w->Tx_MovImp->Value()), valor);
            w->close();
            return;
        }
        if (ventana == "promoción") {
            auto w = Abrir<frmServiciosPromociones2>([](frmServiciosPromociones2& v) {
                v.Empresa = "ZOL";
                v.TipoOperacion = 0;
                v.Numero = "0";
            });
            QVERIFY(w);
            QTabBar* pestanas = w->SSIndexTab1->tabBar();
            QVERIFY(Usuario::Clic(pestanas, pestanas->tabRect(1).center()));   // "Promociones de Tramos"
            QVERIFY(Usuario::Elegir(w->cmbTipoValorTramos, "Diferencia en %"));
            QVERIFY(Usuario::Escribir(w->fpImporteGral, tecleado));
            QVERIFY(Usuario::Tab());
            QCOMPARE(Pruebas::TextosMostrados(), esperados);
            QCOMPARE(QString::number(w->fpImporteGral->Valor()), mensaje.isEmpty() ? valor : tecleado);
            QCOMPARE(w->fpImporteGral->hasFocus(), !mensaje.isEmpty());
            w->close();
            return;
        }
        using R = frmRendicionDeReintegrosMultiple;
        auto w = Rendicion();
        QVERIFY(w);
        vaSpread* g = w->grdRendiciones;
        QCOMPARE(g->GetText(R::ColTipo, 1), QString("EFEC"));
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, 1, tecleado, QKeySequence(Qt::Key_Tab)));
        QCOMPARE(Pruebas::TextosMostrados(), esperados);
        QCOMPARE(Formatos::SinSeparadores(g->GetText(R::ColImporte, 1)), valor);
        if (!mensaje.isEmpty()) {
            auto* editor = qobject_cast<CampoNumerico*>(Usuario::Foco());
            QVERIFY(editor);
            QCOMPARE(editor->text(), tecleado);
        }
        w->close();
    }

    // An amount typed into its window up to its bound, after one past it was
    // refused whole, is saved, read back from the tables and shown by the
    // window reopened: on the bound and a cent below it.
    void seGuardaYSeReabre_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("menos");   // below the bound
        QTest::newRow("valor a compensar: lo pendiente") << "compensación" << "0";
        QTest::newRow("valor a compensar: un centavo menos") << "compensación" << "0.01";
        QTest::newRow("efectivo de la rendición: lo pendiente") << "rendición" << "0";
        QTest::newRow("efectivo de la rendición: un centavo menos") << "rendición" << "0.01";
        QTest::newRow("porcentaje de la plantilla: 100") << "promoción" << "0";
    }
    void seGuardaYSeReabre()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, menos);
        Pruebas::TomarTextosMostrados();
        const Importe debajo = Importe::LeerO(menos);
        if (ventana == "compensación")
            Compensar(debajo);
        else if (ventana == "rendición")
            Rendir(debajo);
        else
            Porcentaje(debajo);
    }

    // "Valor a Compensar" is bound by what the driver has pending (the
    // label beside it): one cent more is refused whole, the pending itself
    // taken; never a shorter amount kept in silence.
    void valorACompensar()
    {
        const QString id = m_sesion->Valor(
            "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Chofer1 IS NOT NULL"
            " AND s.Chofer2 IS NOT NULL AND s.Azafata IS NOT NULL AND s.Reintegros IN ('', 'P') AND s.PlantillaReintegros <> ''"
            " AND s.Recorrido IS NOT NULL ORDER BY s.Fecha LIMIT 1");
        const auto campo = [&](const QString& c) { return m_sesion->Valor("SELECT " + c + " FROM Servicios WHERE ServicioId = " + id); };
        auto w = Abrir<frmReintegrosAsignar>([&](frmReintegrosAsignar& v) {
            v.ServicioEmpresa = "ZOL";
            v.ServicioCodigo = campo("Servicio");
            v.ServicioFecha = QDateTime::fromString(campo("strftime('%Y-%m-%d %H:%M', Fecha)"), "yyyy-MM-dd HH:mm");
            v.EmpresaC1 = v.EmpresaC2 = v.EmpresaAz = "ZOL";
            v.LegajoC1 = campo("Chofer1");
            v.LegajoC2 = campo("Chofer2");
            v.LegajoAz = campo("Azafata");
        });
        QVERIFY(w);
        frmReintegrosAsignar::Panel& p = w->Paneles[0];
        QVERIFY(p.fpValorCompensacion->isEnabled());
        // "Pendiente de rendición: $ 1500.00"
        const QString pendiente = p.lblARendir->text().section(QStringLiteral("$ "), 1).trimmed();
        const Importe maximo = Importe::LeerO(Formatos::SinSeparadores(pendiente));
        const QString pasado = (maximo + Importe::LeerO(u"0.01")).Texto();
        QVERIFY(Usuario::Escribir(p.fpValorCompensacion, pasado));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El valor no puede superar " + maximo.Mostrado() + "."});
        QVERIFY(p.fpValorCompensacion->hasFocus());
        QCOMPARE(p.fpValorCompensacion->text(), pasado);
        QVERIFY(Usuario::Teclear(maximo.Texto()));
        QVERIFY(Usuario::Tab());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(p.fpValorCompensacion->Monto(), maximo);
        w->close();
    }
};
ZOLM_PRUEBA(PruebaImportesTecleados)

namespace {
namespace tst_EntradaDelUsuarioInterno {

// The largest value a number field takes, written as a user types it.
QString MaximoTecleado(const CampoNumerico* campo)
{
    if (qobject_cast<const fpLongInteger*>(campo))
        return QString::number(qint64(campo->Maximo()));
    return Formatos::Numero(campo->Maximo(), campo->Decimales(), false);
}

// The field clicked where its text has the caret at `posicion` (the field has the focus already).
bool ClicEnPosicion(QLineEdit* campo, int posicion)
{
    for (int x = 0; x < campo->width(); ++x)
        if (campo->cursorPositionAt(QPoint(x, campo->height() / 2)) == posicion)
            return Usuario::Clic(campo, QPoint(x, campo->height() / 2));
    return false;
}

} // namespace tst_EntradaDelUsuarioInterno
} // namespace

class PruebaCamposNumericosEnCadaVentana : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    // Every money and number field of every registered window, as a user
    // types into it: the largest value it takes (its bound, or what it can
    // hold: 9,999,999,999,999.99 for an amount) is taken as typed; one digit
    // more, typed over it or after a click in the middle of its text, is
    // either refused as a key (the text as it was) or kept as typed and
    // refused on leaving with the message that names that largest value.
    // Never a digit dropped and the rest taken.
    void unDigitoDeMasNuncaSeCae_data() { VentanasDelRegistro::Clases(); }
    void unDigitoDeMasNuncaSeCae()
    {
        namespace I = tst_EntradaDelUsuarioInterno;
        QFETCH(QString, clase);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        QVERIFY2(v, qPrintable(falta));
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
        QVERIFY(Usuario::Mostrar(v.get()));
        QStringList fallas;
        int probados = 0;
        for (CampoNumerico* campo : v->findChildren<CampoNumerico*>()) {
            const QPointer<CampoNumerico> c(campo);
            if (!v->isVisible())
                break;
            if (!campo->isVisibleTo(v.get()) || !campo->isVisible() || !campo->isEnabled() || campo->isReadOnly()
                || campo->Maximo() <= 0)
                continue;
            const QString donde = campo->objectName() + QStringLiteral(": ");
            const QString maximo = I::MaximoTecleado(campo);
            const QString entero = maximo.section(u'.', 0, 0);
            const QString unoMas = entero + QLatin1Char('9') + maximo.mid(entero.size());
            Pruebas::TomarTextosMostrados();
            for (int i = 0; i < 6; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbNo);
            if (!Usuario::EscribirSobre(campo, maximo))
                continue;
            ++probados;
            const auto tecleado = [&c] { return Formatos::SinSeparadores(c->text()); };
            if (tecleado() != maximo || !campo->MotivoSalida().isEmpty()) {
                fallas << donde + QStringLiteral("its largest value %1 became \"%2\" (%3)").arg(maximo, campo->text(), campo->MotivoSalida());
                continue;
            }
            // One digit more typed over it, then the same after a click in the middle of the whole part.
            for (const bool enMedio : {false, true}) {
                QString esperado = unoMas;
                if (!enMedio) {
                    if (!Usuario::EscribirSobre(campo, unoMas))
                        break;
                } else {
                    if (!Usuario::EscribirSobre(campo, maximo) || !c)
                        break;
                    const QString antes = campo->text();
                    const qsizetype inicio = antes.indexOf(entero.left(1));
                    // A "1": a text of its own, whose refusal is shown again.
                    if (inicio < 0 || !I::ClicEnPosicion(campo, int(inicio + entero.size() / 2)) || !Usuario::Teclear(QStringLiteral("1")))
                        break;
                    esperado = Formatos::SinSeparadores(QString(antes).insert(campo->cursorPosition() - 1, u'1'));
                }
                const QString como = enMedio ? QStringLiteral("after a click in the middle, ") : QString();
                if (!c || !v->isVisible())
                    break;
                if (tecleado() == maximo)
                    continue;   // the key refused: nothing changed
                if (tecleado() != esperado) {
                    fallas << donde + como + QStringLiteral("one digit more became \"%1\", typed \"%2\"").arg(campo->text(), esperado);
                    continue;
                }
                const QString motivo = campo->MotivoSalida();
                if (!motivo.startsWith(QStringLiteral("El valor no puede superar "))) {
                    fallas << donde + como + QStringLiteral("one digit more, \"%1\", can be left (%2)").arg(esperado, motivo);
                    continue;
                }
                Pruebas::TomarTextosMostrados();
                if (!Usuario::Tab())
                    break;
                const QStringList mostrados = Pruebas::TomarTextosMostrados();
                if (!c || mostrados != QStringList{motivo} || !campo->hasFocus() || tecleado() != esperado)
                    fallas << donde + como + QStringLiteral("leaving with one digit more showed \"%1\"").arg(mostrados.join(u'|'));
            }
            // Back to a value it takes, so the next field can be reached.
            if (c && v->isVisible())
                (void)Usuario::EscribirSobre(campo, QStringLiteral("0"));
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        v->close();
        if (probados == 0)
            QSKIP("No number field in sight");
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaCamposNumericosEnCadaVentana, 3)

#include "tst_EntradaDelUsuario.moc"
