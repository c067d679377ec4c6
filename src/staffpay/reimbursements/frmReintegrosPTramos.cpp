/*
 * Shows the staff assigned to one service at one date and puts up to three of them into the slot
 * pairs the caller reads back. Empresa, Servicio and Fecha have to be set before loading, since
 * the query is built from them. CargarPersonal fills the grid and, when it finds three rows or
 * fewer, takes them without asking; otherwise the user marks rows and ValidarSeleccionPersonal
 * takes those. Both ways end in TomarPersonal, and Cancelar tells the caller whether the slots
 * hold an answer.
 */
#include "frmReintegrosPTramos.h"
#include "IconosReintegros.h"

#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmReintegrosPTramos::frmReintegrosPTramos(QWidget* padre) : Ventana(padre, QStringLiteral("Personal Asignado al Servicio"))
{
    auto* fraDatos = Control<QGroupBox>("fraDatos");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    grdPersonal = Control<vaSpread>("grdPersonal");
    grdPersonal->SetMaxRows(0);
    grdPersonal->SetMaxCols(0);
    auto* fraControles = Control<QGroupBox>("fraControles");
    imgReintegrosEmitidos = Control<QLabel>("imgReintegrosEmitidos");
    imgReintegrosEmitidos->setPixmap(IconosReintegros::Emitidos());
    imgReintegrosImpresos = Control<QLabel>("imgReintegrosImpresos");
    imgReintegrosImpresos->setPixmap(IconosReintegros::Impresos());
    auto* lblReintegrosEmitidos = Control<QLabel>("lblReintegrosEmitidos", QStringLiteral("Reint. Emitidos"));
    auto* lblReintegrosImpresos = Control<QLabel>("lblReintegrosImpresos", QStringLiteral("Reint Impresos"));
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Seleccionar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraDatos, F::Campos({{"Empresa", lblEmpresa, "Servicio", lblServicio, "Fecha", lblFecha}}));
    F::Poner(fraControles, F::Fila({imgReintegrosEmitidos, lblReintegrosEmitidos, imgReintegrosImpresos, lblReintegrosImpresos,
                                    F::Estirar(), cmdSeleccionar, cmdCancelar}));
    F::Poner(this, F::Columna({fraDatos, F::Control(grdPersonal).Estira(1), fraControles}));
    resize(640, 380);

    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmReintegrosPTramos::ValidarSeleccionPersonal);
    // Cancelar is set again because an earlier accepted choice in the same window may have left it
    // false.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Cancelar = true;
        hide();
    });
    // A choice of staff for the caller: the row picked is its answer, not work to keep.
    NoSonCambios({grdPersonal});
}

bool frmReintegrosPTramos::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // Kept in a member because PersonalPorDefecto, when it starts this load through Cargar, has no
    // other way to learn the result.
    m_pocos = CargarPersonal();
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    // Without the staff list there is nothing to choose: the show is refused and the caller stops.
    return m_cargoBien;
}

bool frmReintegrosPTramos::PersonalPorDefecto()
{
    // A window already loaded only reads its list again; a first use goes through the full load.
    // An empty list also counts as few, so the answer is then true with all six slots blank.
    if (Cargada())
        m_pocos = CargarPersonal();
    else
        Cargar();
    // Taken without showing the dialog: the caller goes on with the slots.
    Cancelar = !(m_pocos && m_cargoBien);
    return !Cancelar;
}

void frmReintegrosPTramos::LimpiarSlots()
{
    for (QString* s : {&EmpresaC1, &LegajoC1, &EmpresaC2, &LegajoC2, &EmpresaAz, &LegajoAz})
        s->clear();
}

bool frmReintegrosPTramos::CargarPersonal()
{
    ClsAplicacion& app = *Aplicacion();
    // Fecha is tried as day/month/year with hours and minutes, then as ISO text. Trimming matters
    // because the first format must match exactly.
    QDateTime fecha = QDateTime::fromString(Fecha.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!fecha.isValid())
        fecha = QDateTime::fromString(Fecha.trimmed(), Qt::ISODate);
    const Llamada personal = Llamada(QStringLiteral("Personal_Reintegros_PTramos")).Texto(Empresa).Texto(Servicio).FechaHora(fecha);
    app.CargarSQL2(grdPersonal, personal, false, true, false);
    m_cargoBien = Db::Exito(app.RetornoEjecucion());
    const auto buscar = [this](const char* nombre) {
        QString n = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(grdPersonal, n);
    };
    m_colEmpresa = buscar("Empresa");
    m_colLegajo = buscar("Legajo");
    m_colReintegros = buscar("Reintegros");
    // The picture column is found by its heading, a single blank.
    m_colIcono = buscar(" ");
    for (int f = 1; f <= grdPersonal->MaxRows() && m_colReintegros > 0 && m_colIcono > 0; ++f) {
        const QString estado = grdPersonal->GetText(m_colReintegros, f).trimmed();
        const QLabel* img = estado == QLatin1String("E") ? imgReintegrosEmitidos
                          : estado == QLatin1String("I") ? imgReintegrosImpresos
                                                          : nullptr;
        if (img)
            grdPersonal->Celda(m_colIcono, f)
                .SetCellType(TipoCelda::Imagen)
                .SetTypePictCenter(true)
                .SetTypePictStretch(true)
                .SetTypePictMaintainScale(true)
                .SetTypePictPicture(img->pixmap());
    }
    grdPersonal->SetOperationMode(ModoOperacion::SeleccionMultiple);
    // Comes before the failure return, so drawing is switched on after a failed load too.
    grdPersonal->SetReDraw(true);
    if (!m_cargoBien)
        return false;
    // Four rows or more need the user's choice, so the slots are left untouched here. With two
    // rows, filas becomes 1, 2 and both people are taken.
    if (grdPersonal->MaxRows() > 3)
        return false;
    QList<int> filas;
    for (int f = 1; f <= grdPersonal->MaxRows(); ++f)
        filas << f;
    TomarPersonal(filas);
    return true;
}

void frmReintegrosPTramos::TomarPersonal(const QList<int>& filas)
{
    LimpiarSlots();
    // Position in the list decides the slot: rows 2 and 5 put row 2 in C1 and row 5 in C2, while
    // Az stays blank from the clearing above.
    QString* const huecos[3][2] = {{&EmpresaC1, &LegajoC1}, {&EmpresaC2, &LegajoC2}, {&EmpresaAz, &LegajoAz}};
    int n = 0;
    for (int f : filas) {
        // Keeps the index inside the three-entry table whatever list is passed.
        if (n >= 3)
            break;
        *huecos[n][0] = m_colEmpresa > 0 ? grdPersonal->GetText(m_colEmpresa, f).trimmed() : QString();
        *huecos[n][1] = m_colLegajo > 0 ? grdPersonal->GetText(m_colLegajo, f).trimmed() : QString();
        ++n;
    }
}

void frmReintegrosPTramos::ValidarSeleccionPersonal()
{
    QList<int> filas = grdPersonal->FilasSeleccionadas();
    // The slots follow grid order, not the order of marking: rows 5 and 2 become 2 and 5, so row 2
    // goes to C1.
    std::sort(filas.begin(), filas.end());
    if (filas.size() > 3) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un máximo de 3 personas"), 0);
        return;
    }
    if (filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos 1 persona"), 0);
        return;
    }
    // The window is hidden rather than closed once the slots and Cancelar are set, and the caller
    // reads them from it.
    TomarPersonal(filas);
    Cancelar = false;
    hide();
}

ZOLM_VENTANA(frmReintegrosPTramos)

#include "moc_frmReintegrosPTramos.cpp"
