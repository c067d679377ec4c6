#include "frmAsistenciaGuardiasDiferidas.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "crew/guard_shifts/frmHoraGuardia.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmAsistenciaGuardiasDiferidas::frmAsistenciaGuardiasDiferidas(QWidget* padre)
    : DatosGuardia(padre, QStringLiteral("Asistencias Diferidas"), QString())
{
    auto* fraDatos = Control<QGroupBox>("fraDatos", QStringLiteral("Datos de la Guardia"));
    auto* fraConductores = Control<QGroupBox>("fraConductores", QStringLiteral("Conductores"));
    CrearDatos(false);
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->SetOperationMode(ModoOperacion::SeleccionExtendida);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("Cargar Asistencia"));
    prg = Control<QProgressBar>("prg");
    prg->hide();
    fmeBotones = Control<QFrame>("fmeBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraDatos, F::Campos({
                           {"Empresa", txtEmpresa, "Ofi. de Tráfico", txtOfiTrafico},
                           {"Codi&go", txtCodigo, "", txtDescripcion},
                           {"&Desde", txtDesde, "&Hasta", txtHasta},
                       }));
    F::Poner(fraConductores, F::Columna({F::Control(grdEmpleados).Estira(1), F::Fila({F::Estirar(), cmdAplicar})}));
    F::Poner(fmeBotones, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(this, F::Columna({fraDatos, F::Control(fraConductores).Estira(1), prg, fmeBotones}));
    resize(760, 460);

    connect(cmdAplicar, &QPushButton::clicked, this, &frmAsistenciaGuardiasDiferidas::CargarAsistencia);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAsistenciaGuardiasDiferidas::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    Opciones.AlSalirConCambios = DeseaContinuar();
}

bool frmAsistenciaGuardiasDiferidas::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(true, Llamada(QStringLiteral("frmAsistenciaGuardiasDiferidas_Design")).Texto(Empresa), false))
        MaximoHsAnticipadas = app.Campo(QStringLiteral("GAAH")).trimmed().toInt();
    vaSpread* g = grdEmpleados;
    g->SetMaxCols(5);
    g->SetMaxRows(0);
    const std::pair<const char*, double> columnas[] = {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 46}, {"Asistencia", 14}, {"Id", 0}};
    int c = 0;
    for (const auto& [titulo, ancho] : columnas) {
        g->SetText(++c, 0, QLatin1String(titulo));
        if (ancho > 0)
            g->SetColWidth(c, std::max(ancho, g->MaxTextColWidth(c)));
    }
    g->SetColHidden(ColId, true);
    MostrarDatos();
    const bool hay =
        app.ConsultarSQLMR(true, Llamada(QStringLiteral("Guardias_Personal_Select")).Texto(QString::number(GuardiaId)), false);
    m_estados.clear();
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        g->SetText(ColEmpresa, fila, app.Campo(QStringLiteral("Empresa")).trimmed());
        g->SetText(ColLegajo, fila, app.Campo(QStringLiteral("Legajo")).trimmed());
        g->SetText(ColEmpleado, fila, app.Campo(QStringLiteral("Nombre")));
        const QString presencia = app.Campo(QStringLiteral("Presencia")).trimmed();
        g->SetText(ColAsistencia, fila, presencia);
        g->SetText(ColId, fila, app.Campo(QStringLiteral("Id")).trimmed());
        m_estados << (presencia.isEmpty() ? Estado::SinAsistencia : Estado::Presente);
        PintarFila(fila, m_estados.last());
    }
    if (g->MaxRows() > 0)
        g->Celdas(1, 1, 5, g->MaxRows()).SetLock(true);
    CambiosGuardados();
    return true;
}

frmAsistenciaGuardiasDiferidas::Estado frmAsistenciaGuardiasDiferidas::EstadoFila(int fila) const
{
    return fila >= 1 && fila <= m_estados.size() ? m_estados.at(fila - 1) : Estado::SinAsistencia;
}

void frmAsistenciaGuardiasDiferidas::PintarFila(int fila, Estado estado)
{
    const QColor color = estado == Estado::Presente ? QColor(255, 192, 192)
                       : estado == Estado::Fechado  ? QColor(192, 255, 255)
                                                    : QColor(Qt::white);
    grdEmpleados->Celdas(1, fila, 5, fila).SetBackColor(color);
}

void frmAsistenciaGuardiasDiferidas::CargarAsistencia()
{
    QList<int> elegidas = grdEmpleados->FilasSeleccionadas();
    std::sort(elegidas.begin(), elegidas.end());
    if (elegidas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione un conductor."));
        grdEmpleados->setFocus();
        return;
    }
    for (int fila : elegidas)
        if (EstadoFila(fila) == Estado::Presente) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Uno de los conductores seleccionados ya registra asistencia."));
            grdEmpleados->SetActiveCell(1, fila);
            grdEmpleados->SetFilaSeleccionada(fila, true);
            return;
        }
    frmAsistenciaGuardiasDiferidasHora* hora = Ventana::Instancia<frmAsistenciaGuardiasDiferidasHora>();
    hora->Hasta = Hasta;
    hora->Desde = Desde;
    hora->MaximoHsAnticipadas = MaximoHsAnticipadas;
    Plataforma::MostrarModal(hora);
    const QString fecha = hora->Fecha;
    hora->Descargar();
    if (fecha.isEmpty() || grdEmpleados->MaxRows() < 1)
        return;
    for (int fila : elegidas) {
        grdEmpleados->SetText(ColAsistencia, fila, fecha);
        m_estados[fila - 1] = Estado::Fechado;
        PintarFila(fila, Estado::Fechado);
    }
    MarcarCambio();
}

bool frmAsistenciaGuardiasDiferidas::Aceptar()
{
    vaSpread* g = grdEmpleados;
    fmeBotones->hide();
    prg->setRange(0, g->MaxRows());
    prg->setValue(0);
    prg->show();
    repaint();
    bool enviada = false;
    QStringList rechazos;
    {
        const CursorEspera espera;
        ClsAplicacion& app = *Aplicacion();
        for (int fila = 1; fila <= g->MaxRows(); ++fila) {
            const QDateTime fecha = frmHoraGuardia::FechaHoraDe(g->GetText(ColAsistencia, fila));
            if (EstadoFila(fila) == Estado::Fechado && fecha.isValid()) {
                enviada = true;
                const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
                    app, Llamada::ConRetorno(QStringLiteral("Guardias_AsistenciaDiferida_Ins"))
                             .Texto(g->GetText(ColId, fila))
                             .Texto(fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm")))
                             .Texto(app.Usuario));
                if (r.Aceptada()) {
                    m_estados[fila - 1] = Estado::Presente;
                    PintarFila(fila, Estado::Presente);
                } else {
                    const QString motivo = r.Mensaje().trimmed();
                    rechazos << g->GetText(ColLegajo, fila) + QLatin1Char(' ') + g->GetText(ColEmpleado, fila).trimmed() +
                                    (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo);
                }
            }
            prg->setValue(fila);
        }
    }
    prg->hide();
    fmeBotones->show();
    if (!rechazos.isEmpty()) {
        // What went through stands; the refused rows stay dated for another "Aceptar".
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo registrar la asistencia de:\n") + rechazos.join(QLatin1Char('\n')));
        return false;
    }
    if (enviada)
        Plataforma::MsgBox(QStringLiteral("Las asistencias se registraron correctamente"), vb::vbInformation, QString(), this);
    CambiosGuardados();
    close();
    return true;
}

ZOLM_VENTANA(frmAsistenciaGuardiasDiferidas)

#include "moc_frmAsistenciaGuardiasDiferidas.cpp"
