// The passenger grid of the international list: row states as colours, the
// tick columns, the birth dates, passengers added by hand or removed, a
// hand-entered passenger moved onto a ticket, the save-time checks and the
// pre-boarding rows.
#include "frmServiciosPasajerosInt.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosPasajerosInt_GrillaInterno {

// The data moved from a hand-entered row onto a ticket, in order.
constexpr int kDatos[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 17};

// Strict day-first reading; text that does not fit or names no real day, such as 31/02/1980, gives
// an invalid date, which callers must test.
QDate LeerFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

} // namespace frmServiciosPasajerosInt_GrillaInterno
} // namespace

// The colour is the only record of the state: 0 for no colour or white, 2 for kQuitada, 1 for any
// other. A new colour put on the name cell would therefore read as a modified row.
int frmServiciosPasajerosInt::EstadoFila(int fila) const
{
    const QColor fondo = grdPasajeros->Efectivo(cNombre, fila).fondo;
    if (!fondo.isValid() || fondo.rgb() == QColor(Qt::white).rgb())
        return 0;
    return fondo.rgb() == kQuitada.rgb() ? 2 : 1;
}

// Paints from the name to the third column from the end, so the ticks, seat and ticket keep their
// own colours. With 26 columns that is 7 to 24, leaving 25 and 26 in their locked grey. A narrower
// grid still gets its name cell painted, since EstadoFila reads it there.
void frmServiciosPasajerosInt::PintarEstado(int fila, const QColor& color)
{
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    grdPasajeros->Celdas(cNombre, fila, qMax(int(cNombre), grdPasajeros->MaxCols() - 2), fila).SetBackColor(color);
}

// Overwrites whatever state the row had, so a removed row becomes a modified one.
void frmServiciosPasajerosInt::MarcarFilaModificada(int fila)
{
    PintarEstado(fila, kModificada);
    MarcarCambio();
}

// Ticking a row for printing marks it modified, and unticking gives back the earlier state. A
// removed row stores "2" and turns modified; when the tick goes, "2" is read and kQuitada returns.
// Call it once per change of the tick: a second call on a ticked row would store 1 over the state
// to restore.
void frmServiciosPasajerosInt::PintarFilaSeleccionada(int fila)
{
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    if (Celda(cImprime, fila) != QLatin1String("0")) {
        // The state before the tick comes back when it is taken off.
        grdPasajeros->SetText(cEstadoAnterior, fila, QString::number(EstadoFila(fila)));
        MarcarFilaModificada(fila);
        return;
    }
    // An empty value means no tick was recorded, so there is nothing to restore and the colour
    // stays.
    const QString anterior = Celda(cEstadoAnterior, fila);
    if (anterior.isEmpty())
        return;
    grdPasajeros->SetText(cEstadoAnterior, fila, QString());
    PintarEstado(fila, anterior == QLatin1String("2") ? kQuitada : anterior == QLatin1String("1") ? kModificada : QColor(Qt::white));
}

// Colours just the tick cell, so the state of the row, read from the name cell, is not affected.
void frmServiciosPasajerosInt::PintarPreembarque(int fila)
{
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    grdPasajeros->Celda(cPreembarque, fila)
        .SetBackColor(Celda(cPreembarque, fila) != QLatin1String("0") ? kPreembarcada : QColor(Qt::white));
}

// The first row decides for all of them: ticks 0, 1, 1 all become 1, and 1, 0, 0 all become 0.
// Only cell texts are written here; no row is painted.
void frmServiciosPasajerosInt::InvertirColumnaMarca(int col)
{
    const int filas = grdPasajeros->MaxRows();
    if (filas < 1)
        return;
    const QString valor = Celda(col, 1) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    for (int f = 1; f <= filas; ++f)
        grdPasajeros->SetText(col, f, valor);
}

// The box follows the first row alone, the same row InvertirColumnaMarca goes by. Index 0 is the
// print column, any other the pre-boarding one.
void frmServiciosPasajerosInt::ActualizarMarcarTodos(int indice)
{
    if (grdPasajeros->MaxRows() < 1)
        return;
    const int col = indice == 0 ? cImprime : cPreembarque;
    chkSelTodo[indice]->setChecked(Celda(col, 1) == QLatin1String("1"));
}

// A row without a ticket was added by hand and can be removed. A row with one can be removed only
// when EvaluarBoletoRepetido finds the same ticket elsewhere.
void frmServiciosPasajerosInt::ActualizarBotonQuitar(int fila)
{
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    if (!Celda(cBoleto, fila).isEmpty()) {
        cmdQuitarPasajero->setEnabled(false);
        EvaluarBoletoRepetido(fila);
        return;
    }
    cmdQuitarPasajero->setEnabled(true);
    grdPasajeros->SetCol(cNombre);
}

// The count starts at 1 for the row itself. A ticket in rows 2 and 5 gives 2 and enables the
// button; a single one leaves it disabled. Removed rows are counted too, so a removed duplicate
// can still be brought back.
void frmServiciosPasajerosInt::EvaluarBoletoRepetido(int fila)
{
    const QString boleto = Celda(cBoleto, fila);
    int veces = 1;
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        if (f != fila && !Celda(cBoleto, f).isEmpty() && Celda(cBoleto, f) == boleto)
            ++veces;
    cmdQuitarPasajero->setEnabled(veces != 1);
}

// Toggles the colour of the active row; the row itself stays in the grid for the save. A removed
// row comes back as modified, even if it was untouched before. The cursor moves down one row so
// that several can be handled in a run, and stays put on the last.
void frmServiciosPasajerosInt::QuitarHabilitarPasajero()
{
    const int filas = grdPasajeros->MaxRows();
    if (filas < 1)
        return;
    const int fila = qBound(1, grdPasajeros->ActiveRow(), filas);
    PintarEstado(fila, Quitada(fila) ? kModificada : kQuitada);
    MarcarCambio();
    grdPasajeros->SetActiveCell(cNombre, qMin(fila + 1, filas));
    ActualizarBotonQuitar(grdPasajeros->ActiveRow());
    grdPasajeros->setFocus();
}

void frmServiciosPasajerosInt::AgregarPasajero()
{
    if (!PermisoAgregarPasajeroInt)
        return;
    // Raised while the row is filled cell by cell; the change is then marked once, after it is
    // lowered.
    m_cargando = true;
    const int fila = grdPasajeros->MaxRows() + 1;
    grdPasajeros->SetMaxRows(fila);
    grdPasajeros->SetRow(fila);
    PrepararFilaPasajero(fila);
    FuncionesVarias::GrillaDatoAsignar(grdPasajeros, QStringLiteral("CodPaisOrigen"), fila, CodigoPaisCabeceraOrigen);
    FuncionesVarias::GrillaDatoAsignar(grdPasajeros, QStringLiteral("CodPaisDestino"), fila, CodigoPaisCabeceraDestino);
    FuncionesVarias::GrillaDatoAsignar(grdPasajeros, QStringLiteral("TarjIntIndentificacion"), fila, TarjIntIdentificacion);
    // The ticks need an explicit "0", because the painting methods take any other text, even an
    // empty one, as ticked. The zero pre-boarding number makes ArmarPreembarque send this
    // passenger with full data.
    grdPasajeros->SetText(cImprime, fila, QStringLiteral("0"));
    grdPasajeros->SetText(cPreembarque, fila, QStringLiteral("0"));
    grdPasajeros->SetText(cPreembarcado, fila, QStringLiteral("0"));
    grdPasajeros->SetText(cNroPreembarque, fila, QStringLiteral("0"));
    grdPasajeros->SetText(cOrden, fila, QString::number(fila));
    grdPasajeros->SetActiveCell(cNombre, fila);
    grdPasajeros->Celda(cPreembarque, fila).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true);
    grdPasajeros->Celda(cOrden, fila).SetTypeHAlign(AlineacionH::Centro).SetLock(true);
    grdPasajeros->Celda(cButaca, fila).SetTypeHAlign(AlineacionH::Centro).SetLock(true);
    m_cargando = false;
    MarcarCambio();
    ActualizarBotonQuitar(fila);
    grdPasajeros->setFocus();
}

// The ticket cell is locked because an empty ticket is what identifies a hand-added row in the
// checks and in the remove button.
void frmServiciosPasajerosInt::PrepararFilaPasajero(int fila)
{
    grdPasajeros->Celda(cImprime, fila).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetBackColor(kGrisImprime);
    grdPasajeros->Celda(cNacimiento, fila).SetCellType(TipoCelda::Fecha);
    grdPasajeros->Celda(cBoleto, fila).SetLock(true);
    // Columns 25 and 26 exist only in the wider grid, so the count is checked before touching
    // them.
    if (grdPasajeros->MaxCols() >= 26)
        grdPasajeros->Celdas(25, fila, 26, fila).SetLock(true).SetBackColor(kGrisBloqueada);
    AplicarListasFila(fila);
}

void frmServiciosPasajerosInt::ConfigurarFechasNacimiento()
{
    namespace I = frmServiciosPasajerosInt_GrillaInterno;
    // The earlier value is restored at the end instead of false, so a call made in the middle of a
    // load does not end the loading state.
    const bool cargando = m_cargando;
    m_cargando = true;
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        // The text is read before the cell type changes and written back after it. Text that is
        // not a date goes back as it was rather than being lost.
        const QString texto = Celda(cNacimiento, f);
        grdPasajeros->Celda(cNacimiento, f).SetCellType(TipoCelda::Fecha);
        const QDate dia = I::LeerFecha(texto);
        grdPasajeros->SetText(cNacimiento, f, dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : texto);
        grdPasajeros->Celda(cBoleto, f).SetLock(true);
    }
    m_cargando = cargando;
}

// An empty date is accepted. Fewer than 10 characters, the length of dd/MM/yyyy, is taken as
// unfinished and wiped without a message: 1/2/80 simply disappears. A full-length text that is no
// real date, or lies after today, is wiped with a message. Today itself is valid.
void frmServiciosPasajerosInt::SalirDeFechaNacimiento(int fila)
{
    namespace I = frmServiciosPasajerosInt_GrillaInterno;
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    const QString texto = Celda(cNacimiento, fila);
    if (texto.isEmpty())
        return;
    if (texto.size() < 10) {
        grdPasajeros->SetText(cNacimiento, fila, QString());
        return;
    }
    const QDate dia = I::LeerFecha(texto);
    if (!dia.isValid() || dia > RelojSistema::Hoy()) {
        grdPasajeros->SetText(cNacimiento, fila, QString());
        FuncionesVarias::MostrarMensaje(QStringLiteral("No es una fecha válida"));
    }
}

// Joins all the movable cells, so a single filled one, the name included, is enough to make
// PasarDatosPasajero add its warning.
bool frmServiciosPasajerosInt::BoletoTieneDatos(int fila) const
{
    namespace I = frmServiciosPasajerosInt_GrillaInterno;
    QString datos;
    for (int c : I::kDatos)
        datos += Celda(c, fila);
    return !datos.isEmpty();
}

// FilaOrigenArrastre must hold the source row beforehand; its initial 0 makes the call do nothing,
// as does a target without a ticket. Any answer but yes leaves both rows untouched.
void frmServiciosPasajerosInt::PasarDatosPasajero(int destino)
{
    namespace I = frmServiciosPasajerosInt_GrillaInterno;
    const int origen = FilaOrigenArrastre;
    const QString boleto = Celda(cBoleto, destino);
    if (boleto.isEmpty() || origen < 1 || origen > grdPasajeros->MaxRows())
        return;
    QString pregunta = QStringLiteral("¿Desea pasar los datos del pasajero seleccionado al boleto ") + boleto + u'?';
    if (BoletoTieneDatos(destino))
        pregunta += QStringLiteral("\r\n\r\nANTENCION: El boleto ") + boleto + QStringLiteral(" ya tiene datos cargados");
    if (Plataforma::MsgBox(pregunta, vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    m_cargando = true;
    // Empty cells are copied as well, so nothing of the previous passenger remains in these
    // columns. Seat, order and ticket are not in the list and stay with the target.
    for (int c : I::kDatos)
        grdPasajeros->SetText(c, destino, Celda(c, origen));
    m_cargando = false;
    MarcarFilaModificada(destino);
    // The source row is hidden, not deleted, and carries the removed colour, so EstadoFila still
    // reports it as removed.
    grdPasajeros->Celdas(cNombre, origen, grdPasajeros->MaxCols(), origen).SetBackColor(kQuitada);
    grdPasajeros->SetRowHidden(origen, true);
    cmdCancelar->show();
}

// Checks only rows added by hand; a row with a ticket passes at once. A field is mandatory when
// its parameter is 1, and the first one missing is named and ends the check.
bool frmServiciosPasajerosInt::ValidarDatosObligatorios(int fila)
{
    if (!Celda(cBoleto, fila).isEmpty())
        return true;
    const struct {
        int col;
        bool requerido;
        const char* mensaje;
    } campos[] = {
        {cNombre, Parametros.Apellidos == 1 || Parametros.Nombres == 1, "Debe ingresar un nombre y apellido"},
        {cNacimiento, Parametros.FechaNacimiento == 1, "Debe ingresar la fecha de nacimiento"},
        {cNacionalidad, Parametros.Nacionalidad == 1, "Debe ingresar una nacionalidad"},
        {cSexo, Parametros.Sexo == 1, "Debe ingresar sexo"},
        {cTipoDoc, Parametros.TipoDocumento == 1, "Debe ingresar un tipo de documento"},
        {cNroDoc, Parametros.NroDocumento == 1, "Debe ingresar un número de documento"},
        {cTelefono, Parametros.Telefono == 1, "Debe ingresar un Teléfono"},
        {cEstadoCivil, Parametros.EstadoCivil == 1, "Debe ingresar estado civil"},
    };
    for (const auto& c : campos) {
        // Cells in the removed colour are not demanded, so a removed row can be incomplete.
        // PintarEstado reaches column 19 in a 21-column grid, past cEstadoCivil at 18, the last
        // one checked.
        if (!c.requerido || !Celda(c.col, fila).isEmpty() || grdPasajeros->Efectivo(c.col, fila).fondo.rgb() == kQuitada.rgb())
            continue;
        FuncionesVarias::MostrarMensaje(QString::fromUtf8(c.mensaje));
        return false;
    }
    return true;
}

// Compares each tick with the stored mark and adds a call only where they differ, "A" to add a
// mark and "B" to take it off. Stored 1 with tick 0 gives "B"; stored 1 with tick 1 gives nothing.
bool frmServiciosPasajerosInt::ArmarPreembarque(LoteLlamadas& lote)
{
    const QString usuario = Aplicacion()->Usuario;
    const QString conexion = QStringLiteral("0");
    // Identifies the passenger by the pre-boarding number alone. The call takes nine texts in a
    // fixed order, so the unused ones are filled with blanks and a "0" in the ticket's place.
    const auto porIdentidad = [&](const QString& marca, int fila) {
        return Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Ins"))
            .Texto(marca)
            .Texto(usuario)
            .Texto(Celda(cNroPreembarque, fila))
            .Texto(QString())
            .Texto(QString())
            .Texto(QString())
            .Texto(QStringLiteral("0"))
            .Texto(QString())
            .Texto(conexion);
    };
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        const int marcado = Celda(cPreembarque, f).toInt();
        const int grabado = Celda(cPreembarcado, f).toInt();
        const int identidad = Celda(cNroPreembarque, f).toInt();
        // Tested first so that the tick of a removed row is ignored: it loses a stored mark, and
        // never gains a new one.
        if (Quitada(f)) {
            if (grabado == 1)
                lote << porIdentidad(QStringLiteral("B"), f);
        } else if (grabado == 0 && marcado == 1) {
            // Without a number of its own, a blank cell counting as 0, the passenger is identified
            // by company, service, date, ticket and name instead.
            if (identidad > 0)
                lote << porIdentidad(QStringLiteral("A"), f);
            else
                lote << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Ins"))
                            .Texto(QStringLiteral("A"))
                            .Texto(usuario)
                            .Texto(QStringLiteral("0"))
                            .Texto(Empresa)
                            .Texto(Servicio)
                            .Texto(Fecha)
                            .Texto(Celda(cBoleto, f))
                            .Texto(Celda(cNombre, f))
                            .Texto(conexion);
        } else if (grabado == 1 && marcado == 0) {
            lote << porIdentidad(QStringLiteral("B"), f);
        }
    }
    return lote.Valida();
}

void frmServiciosPasajerosInt::HabilitarLectorBarra(bool habilitado) { CmdPreembarcarCBarra->setEnabled(habilitado); }
