#pragma once
// A company's rules for the identity data of international passengers: which
// fields are required, whether surnames and names go in capitals, and the
// mask of the document number. Every flag is 0 and the mask empty until a
// loader runs.

#include <QString>

class ClsAplicacion;

class clsPasajerosParametros {
public:
    explicit clsPasajerosParametros(ClsAplicacion* app) : m_app(app) {}

    int ApellidoMayus = 0, NombreMayus = 0, TipoDocumento = 0, NroDocumento = 0, Nombres = 0, Apellidos = 0, FechaNacimiento = 0,
        EstadoCivil = 0, Telefono = 0, Sexo = 0, Nacionalidad = 0, Email = 0;
    QString FormatoDocumento;

    // The selectable masks, each followed by a TAB.
    static QString FormatosDocumentos();
    // The number written to the mask.
    QString ConvertirNroDocumento(const QString& numero) const;
    // The company's rules for a kind of service and of operation.
    void CargarParametros2(const QString& empresa, const QString& tipoServicio, const QString& tipoOperacion);
    // Every company's rules, the required flags read from the older column.
    void CargarParametros();

private:
    void Leer(const char* columnaObligatorio);
    ClsAplicacion* m_app;
};
