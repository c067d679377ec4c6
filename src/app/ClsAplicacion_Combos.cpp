// Combo loaders and the combo cache of the application object.

#include <QComboBox>
#include <QDir>

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"

bool ClsAplicacion::Interno::AvisoMaxBuffer()
{
    if (q.MaxBuffer != 0)
        return false;
    Plataforma::MostrarMensaje(QStringLiteral("Por favor indique un tamaño del Buffer en el archivo ") +
                           QDir::toNativeSeparators(Plataforma::CarpetaPrograma()) + QDir::separator() +
                           QStringLiteral("Vardel32.ini\n[Buffer]\nCantidad=20"),
                       vb::vbCritical);
    return true;
}

// The first entry that is free or holds the statement; -1 when all hold others.
int ClsAplicacion::Interno::BuscarEnBufferCombos(const QString& clave, bool* encontrada, bool crear)
{
    *encontrada = false;
    if (!bufferCreado) {
        if (!crear || q.MaxBuffer <= 0)
            return -1;   // no cache can be made
        bufferCombos = QList<EntradaBufferCombos>(q.MaxBuffer);
        bufferCreado = true;
        return 0;
    }
    for (int i = 0; i < bufferCombos.size(); ++i) {
        if (bufferCombos[i].clave.isEmpty())
            return i;
        if (bufferCombos[i].clave == clave) {
            *encontrada = true;
            return i;
        }
    }
    return -1;
}

void ClsAplicacion::Interno::CargarCombo(QComboBox* cbo, const QString& sql, bool& vBuffered, const ModoCargaCombo& modo)
{
    int entrada = -1;
    if (modo.usaCache) {
        bool encontrada = false;
        entrada = BuscarEnBufferCombos(sql, &encontrada, modo.guardaCache);
        if (encontrada) {
            cbo->addItems(bufferCombos[entrada].items);
            cbo->setCurrentIndex(-1);
            return;
        }
        if (entrada < 0)
            vBuffered = false;   // a full cache: loaded without caching
    }
    const bool cachea = modo.guardaCache && vBuffered && entrada >= 0;
    if (cachea) {
        bufferCombos[entrada].clave = sql;
        bufferCombos[entrada].items.clear();
    }
    if (modo.ejecuta) {
        if (modo.cerrarAntes)
            LiberarSentencia();
        if (!Correr(sql, true, true)) {
            if (cachea)
                bufferCombos[entrada].clave.clear();
            return;
        }
    }
    const QVector<ColumnaConsulta> columnas = DescribirResultado(ContarColumnas());
    // Character values are cut to the column's length when the driver knows
    // it; numbers and dates are read whole by their text.
    auto valor = [&](int k) {
        const ColumnaConsulta& c = columnas[k - 1];
        const QString texto = ObtenerDatoColumna(k, c.tipo, c.largo);
        const bool caracteres = c.tipo == Db::SqlTipo::CHAR || c.tipo == Db::SqlTipo::VARCHAR;
        return caracteres && c.largo > 0 ? texto.left(qsizetype(c.largo)) : texto;
    };
    while (odbc.Fetch(q.hstmt) == Db::SQL_SUCCESS) {
        QString texto;
        if (modo.conDatos) {
            texto = columnas.size() >= 2 ? valor(2) : QString();
            cbo->addItem(texto, columnas.isEmpty() ? 0 : valor(1).trimmed().toInt());
        } else {
            for (int k = 1; k <= columnas.size(); ++k)
                texto += (k > 1 ? QStringLiteral(" ") : QString()) + valor(k);
            cbo->addItem(texto);
        }
        if (cachea)
            bufferCombos[entrada].items << texto;
    }
    cbo->setCurrentIndex(-1);   // the loader selects no item
    if (modo.cerrarDespues && !LiberarSentencia()) {
        // The call failed after its rows: as a failed call, an empty combo.
        cbo->clear();
        if (cachea)
            bufferCombos[entrada].items.clear();
    }
    if (cachea && bufferCombos[entrada].items.isEmpty())
        bufferCombos[entrada].clave.clear();   // the cache never holds an empty list
}

void ClsAplicacion::ComboCargarSQL(const Sentencia& SQLstring, QComboBox* cbo, bool& vBuffered)
{
    cbo->clear();
    if (d->AvisoMaxBuffer())
        return;
    d->CargarCombo(cbo, SQLstring.Sql(), vBuffered, {false, true, true, true, true, true});
}

void ClsAplicacion::ComboCargarSQLItemData(const Sentencia& SQLstring, QComboBox* cbo, bool& vBuffered)
{
    cbo->clear();
    if (d->AvisoMaxBuffer())
        return;
    d->CargarCombo(cbo, SQLstring.Sql(), vBuffered, {true, true, true, true, true, true});
}

void ClsAplicacion::ComboCargarSQLMR(QComboBox* cbo, const Sentencia& SQLstring)
{
    cbo->clear();
    bool sinCache = false;
    d->CargarCombo(cbo, SQLstring.Sql(), sinCache, {false, false, false, !SQLstring.EsPendiente(), false, false});
}

void ClsAplicacion::ComboCargarSQLItemDataMR(QComboBox* cbo, const Sentencia& SQLstring)
{
    cbo->clear();
    if (d->AvisoMaxBuffer())
        return;
    const bool ejecuta = !SQLstring.EsPendiente();
    bool sinCache = false;
    d->CargarCombo(cbo, SQLstring.Sql(), sinCache, {true, ejecuta, false, ejecuta, true, false});
}

void ClsAplicacion::LimpiarBuffer(const Sentencia& Stored)
{
    if (Stored.Sql().isEmpty()) {
        LimpiarBuffer();
        return;
    }
    for (auto& entrada : d->bufferCombos) {
        if (entrada.clave == Stored.Sql()) {
            entrada.clave.clear();
            return;
        }
    }
}

void ClsAplicacion::LimpiarBuffer()
{
    for (auto& entrada : d->bufferCombos)
        entrada.clave.clear();
}

const QList<ClsAplicacion::EntradaBufferCombos>& ClsAplicacion::BufferCombos() const { return d->bufferCombos; }
