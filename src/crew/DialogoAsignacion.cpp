#include "DialogoAsignacion.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"

QLabel* DialogoAsignacion::Valor(const char* nombre)
{
    auto* etiqueta = Control<QLabel>(nombre);
    etiqueta->setFrameShape(QFrame::StyledPanel);
    etiqueta->setMinimumWidth(AnchoValores);
    return etiqueta;
}

QLabel* DialogoAsignacion::Leyenda(QLabel* etiqueta, const QColor& fondo)
{
    etiqueta->setAutoFillBackground(true);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(paleta);
    etiqueta->setFrameShape(QFrame::StyledPanel);
    etiqueta->setMargin(2);
    return etiqueta;
}

QLabel* DialogoAsignacion::Titulo(QWidget* marco, const char* texto)
{
    return EstiloNegrita::Titulo(marco, QString::fromUtf8(texto));
}

void DialogoAsignacion::CrearCabecera(bool unidad)
{
    Frame3D1 = Control<QFrame>("Frame3D1");
    Frame3D1->setFrameShape(QFrame::StyledPanel);
    LblSerCod = Valor("LblSerCod");
    LblFecSal = Valor("LblFecSal");
    LblHorSal = Valor("LblHorSal");
    if (unidad) {
        LblIntNro = Valor("LblIntNro");
        LblKms = Valor("LblKms");
    }
}

void DialogoAsignacion::CrearRoles()
{
    cmdTipoAsigC1 = Control<QPushButton>("cmdTipoAsigC1", QStringLiteral("Cond. &1"));
    cmdTipoAsigC2 = Control<QPushButton>("cmdTipoAsigC2", QStringLiteral("Cond. &2"));
    cmdTipoAsigAza = Control<QPushButton>("cmdTipoAsigAza", QStringLiteral("A&uxiliar"));
    cmdTipoAsigPar = Control<QPushButton>("cmdTipoAsigPar", QStringLiteral("&Pareja"));
}

void DialogoAsignacion::CrearFueraLinea(std::optional<QColor> fondo)
{
    fraFueraLinea = Control<QFrame>("fraFueraLinea");
    fraFueraLinea->setFrameShape(QFrame::StyledPanel);
    const auto valor = [this, fondo](const char* nombre) { return fondo ? Leyenda(Valor(nombre), *fondo) : Valor(nombre); };
    lblEmpresaConductor1 = valor("lblEmpresaConductor1");
    lblConductor1 = valor("lblConductor1");
    lblEmpresaConductor2 = valor("lblEmpresaConductor2");
    lblConductor2 = valor("lblConductor2");
    lblEmpresaAzafata = valor("lblEmpresaAzafata");
    lblAzafata = valor("lblAzafata");
    fraFueraLinea->hide();
    namespace F = Formulario;
    F::Marco(fraFueraLinea, F::Campos({
        {Titulo(fraFueraLinea, "Conductor 1"), lblEmpresaConductor1, lblConductor1},
        {Titulo(fraFueraLinea, "Conductor 2"), lblEmpresaConductor2, lblConductor2},
        {Titulo(fraFueraLinea, "Azafata"), lblEmpresaAzafata, lblAzafata},
    }).EstiraColumna(2, 1).EstiraFila(3, 1));
}

void DialogoAsignacion::CrearSuperposicion(bool nombresEnNegrita)
{
    fraSuperposicion = Control<QFrame>("fraSuperposicion");
    fraSuperposicion->setFrameShape(QFrame::StyledPanel);
    grdSolapados = Control<vaSpread>("grdSolapados");
    lblSeleccionados = Control<QLabel>("lblSeleccionados");
    lblMensaje = Control<QLabel>("lblMensaje");
    lblMensaje->setWordWrap(true);
    EstiloNegrita::Fijar(lblSeleccionados, true);
    EstiloNegrita::Fijar(lblMensaje, true);
    fraSuperposicion->hide();
    fraSuperposicionParejas = Control<QFrame>("fraSuperposicionParejas");
    fraSuperposicionParejas->setFrameShape(QFrame::StyledPanel);
    grdSuperposicionP1 = Control<vaSpread>("grdSuperposicionP1");
    grdSuperposicionP2 = Control<vaSpread>("grdSuperposicionP2");
    lblConductorP1 = Control<QLabel>("lblConductorP1");
    lblConductorP2 = Control<QLabel>("lblConductorP2");
    lblMensajeSuperposicionP = Control<QLabel>("lblMensajeSuperposicionP");
    lblMensajeSuperposicionP->setWordWrap(true);
    EstiloNegrita::Fijar(lblMensajeSuperposicionP, true);
    if (nombresEnNegrita) {
        EstiloNegrita::Fijar(lblConductorP1, true);
        EstiloNegrita::Fijar(lblConductorP2, true);
    }
    fraSuperposicionParejas->hide();
    namespace F = Formulario;
    F::Marco(fraSuperposicion, F::Columna({lblSeleccionados, F::Control(grdSolapados).Estira(1), lblMensaje}));
    F::Marco(fraSuperposicionParejas,
             F::Columna({lblConductorP1, F::Control(grdSuperposicionP1).Estira(1), lblConductorP2,
                         F::Control(grdSuperposicionP2).Estira(1), lblMensajeSuperposicionP}));
}

#include "moc_DialogoAsignacion.cpp"
