/*
 * Lists the printed alcohol-test forms of a period and lets a row be edited or audited. Form_Load
 * reads the rights and the current date through Design, proposes the filters and lays out the
 * grid; a valid search then calls CargarGrilla, which keeps its query in UltimaConsulta. The
 * grid's buttons and EditarFilaActiva both end in grd_ButtonClicked, which fills the modal editor
 * from the cells by column number and afterwards runs the stored query again.
 */
#include "frmControlesSalidaAlcGrilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ControlesSalidaComun.h"
#include "FiltrosControlesSalida.h"
#include "app/ClsAplicacion.h"
#include "frmControlesSalidaAlcGrilla_Editar.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmControlesSalidaAlcGrilla::frmControlesSalidaAlcGrilla(QWidget* padre)
    : ListaControlesSalida(padre, QStringLiteral("Datos de Alcoholemia"))
{
    namespace F = Formulario;
    fmrBusqueda = Control<QGroupBox>("fmrBusqueda");
    CrearFechas();
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboEmpresa->setMinimumContentsLength(22);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    lblCabTrafico = Control<QLabel>("lblCabTrafico");
    lblCabTrafico->setFrameShape(QFrame::StyledPanel);
    lblCabTrafico->setMinimumWidth(160);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    F::Marco(fmrBusqueda,
             F::Campos({{QStringLiteral("&Desde"), txtFechaDesde, txtHoraDesde, cmdIgual, QStringLiteral("&Empresa"),
                         cboEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas},
                        {QStringLiteral("&Hasta"), txtFechaHasta, txtHoraHasta, F::Espacio(1),
                         QStringLiteral("&Cabecera Tráfico"), lblCabTrafico, F::Espacio(1), cmdBuscar}})
                 .EstiraColumna(1, 0)
                 .EstiraColumna(5, 1)
                 .Margenes(6, 4, 6, 4));
    CrearBusqueda();
    // The form number identifies a row, so a reload can find the active one again even when rows
    // were added or have moved.
    grd->SetColumnasClave({kColFormulario});
    F::Poner(this, F::Columna({F::Fila({F::Control(fmrBusqueda).Estira(1), F::Columna({F::Estirar(), cmdCancelar})}),
                               panBusqueda, F::Control(grd).Estira(1)})
                       .Margenes(6)
                       .Espaciado(4));

    UnirFiltros({kColEditar, kColHistorial}, {}, [this] { EditarFilaActiva(); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmControlesSalidaAlcGrilla::cmdBuscar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(grd, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) { grd_ButtonClicked(col, fila); });
    resize(1150, 600);
    NoSonCambios({this});
}

frmControlesSalidaAlcGrilla::~frmControlesSalidaAlcGrilla() = default;

bool frmControlesSalidaAlcGrilla::Form_Load()
{
    // Design goes first because the dates below start from the DiaHoraActual it reads. With the
    // 10th as today, the fields propose the 7th at 00:00 to the 10th at 23:59.
    Design();
    m_filtros->ProponerEmpresa(Aplicacion()->Empresa, true);
    const QDate hoy = DiaHoraActual.date();
    txtFechaDesde->SetFecha(hoy.addDays(-3));
    txtFechaHasta->SetFecha(hoy);
    txtHoraDesde->SetValue(QStringLiteral("00:00"));
    txtHoraHasta->SetValue(QStringLiteral("23:59"));
    FormatearGrilla();
    return true;
}

bool frmControlesSalidaAlcGrilla::Design()
{
    namespace C = ControlesSalidaComun;
    ClsAplicacion* app = Aplicacion();
    // The values are matched to the names by position, and each is read only if the list is long
    // enough. A short answer is no error: with two values both rights are set, while the head
    // office and the date keep what they had.
    const QStringList v = C::LeerDisenio(*app, this,
                                         QStringLiteral("frmControlesSalidaAlcGrilla_Design"),
                                         {QStringLiteral("PermiteCargarDatos"), QStringLiteral("PermisoEspecialEditar"),
                                          QStringLiteral("Agencia"), QStringLiteral("DiaHoraActual")});
    if (v.size() > 0)
        PermiteCargarDatos = C::Encendido(v.at(0));
    if (v.size() > 1)
        PermisoEspecialEditar = C::Encendido(v.at(1));
    if (v.size() > 2)
        lblCabTrafico->setText(v.at(2));
    if (v.size() > 3) {
        DiaHoraActual = C::LeerFechaHora(v.at(3));
        FormatearGrilla();
    }
    return true;
}

void frmControlesSalidaAlcGrilla::FormatearGrilla()
{
    namespace C = ControlesSalidaComun;
    using A = AlineacionH;
    // The place in this list is the column number, counted from 1: the three untitled entries hold
    // the form and the two driver ids, and the results fall on 13 and 15. Inserting a column here
    // means changing the field list in CargarGrilla, the enum and the numbers used in
    // grd_ButtonClicked too.
    C::Formatear(grd, {{"", 0},
                       {"", 0},
                       {"", 0},
                       {"ID", 0},
                       {"Empresa", 6},
                       {"Servicio", 6},
                       {"Fecha", 12},
                       {"Origen", 6, A::Izquierda},
                       {"Destino", 6, A::Izquierda},
                       {"Emp. U.", 6},
                       {"Unidad", 8, A::Derecha},
                       {"Conductor1", 12, A::Izquierda},
                       {"Resultado", 7},
                       {"Conductor2", 12, A::Izquierda},
                       {"Resultado", 7},
                       {"Editar", 0},
                       {"Historial", 7}});
    grd->Celdas(12, -1, 13, -1).SetBackColor(QColor(0x80, 0xFF, 0x80));
    // White reads on the dark green.
    grd->Celdas(kColConductor2, -1, kColConductor2 + 1, -1).SetBackColor(QColor(0x00, 0x80, 0x00)).SetForeColor(Qt::white);
    // The company and the service stay in sight while the list scrolls sideways.
    grd->SetColsFrozen(kColServicio);
    for (int col : {13, 15})
        grd->Celdas(col, -1, col, -1).SetCellType(TipoCelda::Decimal).SetTypeFloatDecimalPlaces(2);
    ClsAplicacion::ConfigurarColumnaBoton(grd, kColEditar, QStringLiteral("Editar"));
    ClsAplicacion::ConfigurarColumnaBoton(grd, kColHistorial, QStringLiteral("Historial"));
    C::AjustarColumnas(grd);
    C::Bloquear(grd);
}

void frmControlesSalidaAlcGrilla::cmdBuscar_Click()
{
    if (m_filtros->Validar(false, true))
        CargarGrilla();
}

void frmControlesSalidaAlcGrilla::CargarGrilla(const std::optional<Llamada>& consulta)
{
    // A reload passes the earlier query, so filters the user has touched since the search do not
    // change which forms come back.
    if (consulta)
        UltimaConsulta = consulta;
    else
        UltimaConsulta = Llamada(QStringLiteral("ControlesSalida_Alcoholemia_Grilla"))
                             .Texto(cboEmpresa->currentText())
                             .Texto(lblCabTrafico->text())
                             .FechaHora(m_filtros->Desde())
                             .FechaHora(m_filtros->Hasta());
    ClsAplicacion* app = Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool conEditar = false;
    const QColor vacio = grd->palette().color(QPalette::Window);
    // The fifteen fields fill columns 1 to 15, which leaves Editar and Historial to the row step.
    // That step reads Controlado from the current record, a field with no column of its own.
    Llenar(
        app->ConsultarSQLMR(true, *UltimaConsulta, false),
        {"FormularioID", "Conductor1ID", "Conductor2ID", "ServicioID", "ServEmpresa", "ServCodigo", "ServFecha", "ServOrigen",
         "ServDestino", "IntEmpresa", "IntNro", "Conductor1", "Resultado1", "Conductor2", "Resultado2"},
        [app](int col, int, QString& valor) {
            // A result without its driver stays empty.
            if ((col == 13 && app->Campo(QStringLiteral("Conductor1")).trimmed().isEmpty())
                || (col == 15 && app->Campo(QStringLiteral("Conductor2")).trimmed().isEmpty()))
                valor.clear();
            return true;
        },
        [&](int fila) {
            const bool controlado = app->Campo(QStringLiteral("Controlado")).trimmed() == QLatin1String("1");
            // The special right outweighs the other two conditions. A form with Controlado at 1
            // and only PermiteCargarDatos set gives (true || false) && true, so the cell becomes
            // plain text; with PermisoEspecialEditar the last term is false and the button is
            // offered. One row with a button is enough to show the column.
            if ((controlado || !PermiteCargarDatos) && !PermisoEspecialEditar) {
                grd->Celda(kColEditar, fila).SetCellType(TipoCelda::TextoFijo).SetBackColor(vacio);
                grd->SetText(kColEditar, fila, QStringLiteral(" "));
            } else {
                grd->Celda(kColEditar, fila).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Editar"));
                conEditar = true;
            }
            grd->Celda(kColHistorial, fila).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Historial"));
        });
    ControlesSalidaComun::AjustarColumnas(grd);
    ControlesSalidaComun::Bloquear(grd);
    // Bloquear has just been applied to the grid, so the two button columns are unlocked after it;
    // in the opposite order they would end up locked. An empty list has no row range to unlock.
    if (grd->MaxRows() > 0)
        grd->Celdas(kColEditar, 1, kColHistorial, grd->MaxRows()).SetLock(false);
    grd->SetColHidden(kColEditar, !conEditar);
    if (conEditar)
        grd->SetColWidth(kColEditar, grd->MaxTextColWidth(kColEditar));
    grd->SetReDraw(true);
    AnchoParaLaGrilla();
    QApplication::restoreOverrideCursor();
}

void frmControlesSalidaAlcGrilla::AnchoParaLaGrilla()
{
    // The second term is what the window takes up around the grid. If the columns need 1300 and
    // the window is 1150 wide with a grid of 1138, it asks for 1300 + 12 = 1312. A window that
    // already has room, or is not on screen, keeps its size.
    const int pide = grd->AnchoSinDesplazar(true) + (width() - grd->width());
    if (!isVisible() || pide <= width())
        return;
    const QScreen* pantalla = screen();
    // The frame's borders are taken off the usable width, since resize sets the size without them.
    // With no screen known, the limit is the wanted width itself.
    const int area = pantalla ? pantalla->availableGeometry().width() - Marco().left() - Marco().right() : pide;
    resize(std::min(pide, area), height());
    AjustarAlArea();
}

void frmControlesSalidaAlcGrilla::EditarFilaActiva()
{
    const int fila = grd->ActiveRow();
    if (fila >= 1 && fila <= grd->MaxRows() && !grd->ColHidden(kColEditar))
        grd_ButtonClicked(kColEditar, fila);
}

void frmControlesSalidaAlcGrilla::grd_ButtonClicked(int col, int fila)
{
    if (fila < 1 || fila > grd->MaxRows())
        return;
    if (col == kColEditar) {
        // EditarFilaActiva can arrive at a row whose Editar cell was turned into plain text, so
        // the cell type, not just the column, decides whether the editor opens.
        if (grd->Efectivo(col, fila).tipo != TipoCelda::Boton)
            return;
        auto texto = [&](int c) { return grd->GetText(c, fila); };
        auto* editor = Ventana::Instancia<frmControlesSalidaAlcGrilla_Editar>();
        // The editor copies these members to its controls in its own Form_Load, so they are filled
        // before it is shown.
        editor->Empresa = texto(5);
        editor->Fecha = texto(7);
        editor->Origen = texto(8);
        editor->Destino = texto(9);
        editor->Conductor1 = texto(12);
        editor->Conductor2 = texto(14);
        editor->Conductor1Id = texto(2);
        editor->Conductor2Id = texto(3);
        editor->FormularioID = texto(1);
        editor->Resultado1 = texto(13);
        editor->Resultado2 = texto(15);
        Plataforma::MostrarModal(editor);
        editor->Descargar();
        // The list is read again whether the results were saved or the editor was cancelled, since
        // the outcome is not looked at here.
        if (UltimaConsulta)
            grd->Recargar([this] { CargarGrilla(UltimaConsulta); });
    } else if (col == kColHistorial) {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Servicios_ControlesdeSalida_Alcoholemia_Audit_Consultar")).Texto(grd->GetText(1, fila)),
            QStringLiteral("Controles de Alcoholemia"));
    }
}

ZOLM_VENTANA(frmControlesSalidaAlcGrilla)

#include "moc_frmControlesSalidaAlcGrilla.cpp"
