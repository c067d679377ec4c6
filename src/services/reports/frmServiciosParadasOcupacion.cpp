/*
 * Shows the occupation of a service stop by stop, for all the stops at first and then with the
 * agency the user picks. Form_Load() sends one batch whose first result fills the grid and whose
 * second fills the agency combo. BuscarOcupacion() later repeats only the grid query, adding the
 * combo's text. Both paths finish in FormatearGrilla(), which must follow each load because it
 * works on the columns and rows just received.
 */
#include "frmServiciosParadasOcupacion.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ImagenesPlanificacion.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosParadasOcupacionInterno {

// Makes a field display only: it cannot be edited or take the focus, so the Tab key skips it. It
// returns the same pointer, which lets the constructor wrap the creation of each field.
QLineEdit* SoloLectura(QLineEdit* campo)
{
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    NEEDED1::FondoDeVentana(campo);
    return campo;
}

// A count shows only when it is a number other than 0.
bool EsCero(const QString& texto)
{
    bool numero = false;
    const double valor = texto.trimmed().toDouble(&numero);
    // Text that is not a number counts as zero too, so "", "abc", "0" and "0.00" are all blanked,
    // while "3" and "-1" stay.
    return !numero || valor == 0;
}

} // namespace frmServiciosParadasOcupacionInterno
} // namespace

frmServiciosParadasOcupacion::frmServiciosParadasOcupacion(QWidget* padre)
    : Ventana(padre, QStringLiteral("Ocupación por Paradas"))
{
    namespace I = frmServiciosParadasOcupacionInterno;
    txtEmpresa = I::SoloLectura(Control<QLineEdit>("txtEmpresa"));
    txtServicio = I::SoloLectura(Control<QLineEdit>("txtServicio"));
    txtDia = I::SoloLectura(Control<QLineEdit>("txtDia"));
    txtHora = I::SoloLectura(Control<QLineEdit>("txtHora"));
    for (QLineEdit* campo : {txtEmpresa, txtServicio, txtHora})
        campo->setMaximumWidth(70);
    txtDia->setMaximumWidth(100);
    Agencia = Control<CuadroCombo>("Agencia");
    Agencia->setMinimumContentsLength(28);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    griParadas = Control<vaSpread>("griParadas");
    griParadas->SetMaxRows(0);
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(ImagenesPlanificacion::Copiar());
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCopiarAlPortapapeles->setFixedWidth(30);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({" Empresa", txtEmpresa, "Servicio", txtServicio, " Dia", txtDia, " Hora", txtHora,
                                        F::Estirar()}),
                               F::Fila({"&Agencia", Agencia, cmdBuscar, F::Estirar()}),
                               F::Control(griParadas).Estira(1),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdVolver})}));
    resize(720, 460);

    // The agency combo has no selection button of its own, hence the null pointer.
    ComboBusqueda::Unir(Agencia, nullptr,
                        {.Titulo = QStringLiteral("Agencias"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de agencias"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosParadasOcupacion::BuscarOcupacion);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(griParadas, false); });
    connect(cmdVolver, &QPushButton::clicked, this, &Ventana::Descargar);
    NoSonCambios({this});
}

bool frmServiciosParadasOcupacion::Form_Load()
{
    CargarOcupacion();
    return true;
}

// Needs Empresa, Servicio and Fecha set by the caller beforehand. Fecha goes to the procedures
// exactly as received; only the fields on screen show it rearranged.
void frmServiciosParadasOcupacion::CargarOcupacion()
{
    // "mm/dd/yyyy hh:nn" shows as "dd/mm/yyyy" and "hh:nn".
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    // For "03/05/2024 14:30" the pieces are "05", "03" and "2024", giving "05/03/2024", and the
    // last five characters give "14:30". The positions are fixed, so month and day need two digits
    // each.
    txtDia->setText(Fecha.mid(3, 2) + u'/' + Fecha.mid(0, 2) + u'/' + Fecha.mid(6, 4));
    txtHora->setText(Fecha.right(5));
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    // The order of the two calls is the order in which their results are read below: first the
    // stops for the grid, then the agencies for the combo. Swapping them would put each in the
    // wrong control.
    lote << Llamada(QStringLiteral("Servicios_Paradas_Ocup_Grilla2")).Texto(Empresa).Texto(Servicio).Texto(Fecha)
         << Llamada(QStringLiteral("Agencias_Empresas_Cb5"))
                .Texto(Empresa)
                .Texto(QStringLiteral("0"))
                .Texto(QStringLiteral("1"))
                .Texto(QString())
                .Texto(app.Empresa)
                .Texto(app.Legajo);
    // The statement stays open for the agencies that follow the stops.
    app.CargarSQLMR(griParadas, false, true, lote, true);
    FormatearGrilla();
    if (app.HayMasResultados()) {
        // Filling the combo and then clearing it emits no signals, so the load does not look like
        // a choice by the user. The combo ends up blank, with no agency chosen.
        const QSignalBlocker bloqueo(Agencia);
        app.ComboCargarSQLMR(Agencia, Sentencia::Pendiente());
        Agencia->setCurrentIndex(-1);
        Agencia->setEditText(QString());
    }
    // Whatever else the answer holds is read and left.
    while (app.HayMasResultados())
        continue;
}

// Calls the same procedure as the first load with a fourth parameter, the full text of the combo,
// which may be empty. The agency list is not loaded again, so the choice stays.
void frmServiciosParadasOcupacion::BuscarOcupacion()
{
    Aplicacion()->CargarSQL2(griParadas,
                             Llamada(QStringLiteral("Servicios_Paradas_Ocup_Grilla2"))
                                 .Texto(Empresa)
                                 .Texto(Servicio)
                                 .Texto(Fecha)
                                 .Texto(Agencia->currentText()),
                             false, true, false);
    FormatearGrilla();
}

void frmServiciosParadasOcupacion::FormatearGrilla()
{
    namespace I = frmServiciosParadasOcupacionInterno;
    const int filas = griParadas->MaxRows();
    // The first column takes the palette's light colour, so it follows the desktop theme; this
    // needs at least one row, while centring the second column needs only that it exists.
    if (filas > 0 && griParadas->MaxCols() >= 1)
        griParadas->Celdas(1, 1, 1, filas).SetBackColor(QApplication::palette().color(QPalette::Light));
    if (griParadas->MaxCols() >= 2)
        griParadas->Celdas(2, -1, 2, -1).SetTypeHAlign(AlineacionH::Centro);
    // "Suben" and the counts to its right show only when not 0; an answer
    // without that column is shown as it came.
    QString suben = QStringLiteral("Suben");
    // If "Suben" is column 4 of 6, columns 4 to 6 are checked in each row and a 0 there becomes
    // empty text, leaving just the stops with movement filled in. Columns to its left keep their
    // zeros.
    const int primera = FuncionesVarias::GrillaBuscarColumna(griParadas, suben);
    if (primera > 0)
        for (int f = 1; f <= filas; ++f)
            for (int c = primera; c <= griParadas->MaxCols(); ++c)
                if (I::EsCero(griParadas->GetText(c, f)))
                    griParadas->SetText(c, f, QString());
    // Drawing is switched on after the last cell has changed, and on every path, even when the
    // grid came back empty.
    griParadas->SetReDraw(true);
}

ZOLM_VENTANA(frmServiciosParadasOcupacion)

#include "moc_frmServiciosParadasOcupacion.cpp"
