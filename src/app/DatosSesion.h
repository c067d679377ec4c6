#pragma once
// Session fields of the application object: who is logged in, for which
// company and agency, the versions the server announces, the workstation
// switches of the INI file, the password key and suffix, and the cash-report
// options kept for the session. Texts start empty and flags False.

#include <QString>

struct DatosSesion {
    // ---- identity and company (login)
    QString Usuario;
    QString Legajo;
    QString Empresa;
    QString AutorizadoA;
    bool PaquetesTuristicos = false;
    QString Modulo;
    QString EmpresaMadre;

    // ---- agency and workstation switches (INI file)
    QString Agencia;
    bool EntornoDesarrollo = false;
    bool EjecutarMensajeria = false;
    bool ReportesGenericos = false;

    // ---- versions and updater (login)
    QString VersionActualizador;
    QString URLActualizador;
    QString VersionServidor;
    QString URLActModulo;
    QString VersionMinima;

    // ---- user passwords and side connections (installation settings)
    QString CEncripcionUsuarios;
    QString BasuraUsuarios;
    QString CNRTPaxLogin;
    QString CNRTPaxPassword;

    // ---- cash-report options, kept by the cash window for the session
    bool RptCajaPorEmpresa = false;
    bool RptCajaPorEmpresaHojaNueva = false;
    bool RptCajaIncluirResumen = false;
    bool RptCajaMostrarOrigen = false;
    bool RptCajaNumeracionUsuario = false;
    bool RptCajaHojaSeparada = false;
    bool RptCajaResumenDetalle = false;

    // ---- fields nothing in this program sets: networked sales, company name,
    // web-service session. Every branch on them takes its local form.
    static QString ZolmnetServidor() { return {}; }
    static QString ZolmnetEmpresa() { return {}; }
    static QString ZolmnetBase() { return {}; }
    static bool EjecucionZolmnet() { return false; }
    static QString EmpresaNombre() { return {}; }
    static QString SOAPSessionConnectionId() { return {}; }

    // The program's version as "3.48.00.02".
    static QString GetVersion();
    // The version text of major, minor and revision (0 to 9999).
    static QString FormatoVersion(int mayor, int menor, int revision);
    // Every apostrophe becomes "´" (U+00B4); nothing else changes.
    static QString ReemplazarComilla(const QString& texto);
    // Spanish month name, 1 = "Enero", 9 = "Setiembre". Throws std::out_of_range
    // for a number outside 1 to 12.
    static QString Meses(int mes);
};
