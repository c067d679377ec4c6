#pragma once
// Result column types: T-SQL type names (declared table columns and alias
// hints) mapped to ODBC 2 SQL type codes, sizes and lengths.

#include <QByteArrayView>
#include <optional>

#include "Resultados.h"

namespace Servidor {

struct TipoSql {
    short codigo = 12;
    qint64 precision = 0;  // declared length for text and binary types (0: none given)
    short escala = 0;
    qint64 largo = 0;      // SQL_COLUMN_LENGTH of fixed types
    bool porLargo = false; // text/binary: size and length grow to the longest value
    bool relleno = false;  // CHAR(n): blank-padded
};

// "CHAR(3)", "numeric(10, 2)", "money", "datetime"...; nullopt when not a known type.
std::optional<TipoSql> TipoDeNombre(QByteArrayView nombre);

// What the values of one column showed while it was buffered.
struct PerfilColumna {
    bool enteros = false, reales = false, textos = false, binarios = false;
    bool fueraDeInt32 = false;
    qint64 masLargo = 0;  // longest text or blob, in characters (bytes for blobs)
};

// Fills type, size, scale and length of a column from its declared type (or
// hint), else from the storage classes its values showed.
void CompletarColumna(Columna& columna, const std::optional<TipoSql>& declarado,
                      const PerfilColumna& perfil);

// Characters of a UTF-8 text as the client's code page counts them.
qint64 LargoEnCaracteres(const char* utf8, qsizetype bytes);

} // namespace Servidor
