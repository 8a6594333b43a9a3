#!/usr/bin/env python3
"""Writes the logs of a server whose accounts and client names run to 50-200
characters, beside full IPv6 addresses, databases that differ only in their
end ("Reconciliation-2024-Q1", "-Q2"), a %-escaped Japanese database name and
OData filters with commas, and two ordinary Data API logs, so that their
prints show how far a sheet shrinks and where a value breaks or is cut.
Deterministic: the same files every time, named as the application reads them.

    make-long-accounts.py [DIR]

writes into DIR (default: beside this script)
  long-accounts/fmdapi-2024-03-08.log       Data API requests of eight accounts
  long-accounts/fmodata-2024-03-08.log      OData requests of the same accounts, filters with commas
  long-accounts/wpe-2024-03-08.log          Web Publishing Engine requests, long messages
  long-accounts/access-2024-03-08.log       Access sessions of long client names and accounts
  long-accounts/clientstats-2024-03-08.log  Client Stats of the same clients
  ordinary-ipv6/fmdapi-2024-03-09.log       Data API requests from full IPv6 addresses, short accounts
  ordinary-ipv4/fmdapi-2024-03-09.log       Data API requests from IPv4 addresses, a 24-character account"""
import os
import sys

ACCOUNTS = [
    "jürgen.größe-weißenbäcker@straßenbau-müller.example.de",
    "integration.service.account.for.the.office.field.offset@subsidiary-affiliate.example.com",
    "svc-reporting-nightly-reconciliation-batch@finance-shared-services.eu-central.example.org",
    "経理部_連携アカウント_本社_第二システム課_月次決算処理用@keiri.example.co.jp",
    "anne-marie.de.la.fontaine-villeneuve@cabinet-comptable-villeneuve-et-associes.example.fr",
    "dataapi.sync.agent.warehouse.north.logistics.region.emea.site.frankfurt.main.building.seven.floor."
    "three.desk.fortytwo@integration-gateway.logistics-platform.subsidiary-holding.group-internal.example.com",
    "webshop-sync@demo.example",
    "fieldsync",
]
ADDRESSES = ["2001:0db8:85a3:0000:0000:8a2e:0370:7334", "fe80:0000:0000:0000:01ff:fe23:4567:890a",
             "2a02:0810:0d40:2b00:71c5:3f4e:9a1b:6c2d", "10.20.30.40", "2001:0db8:0000:0042:0000:8a2e:0370:0001",
             "192.168.100.200", "fd12:3456:789a:0001:0000:0000:0000:00ff"]
# 営業管理システム_2024, %-escaped as a client writes it into a URL.
ESCAPED = "%E5%96%B6%E6%A5%AD%E7%AE%A1%E7%90%86%E3%82%B7%E3%82%B9%E3%83%86%E3%83%A0_2024"
DATABASES = ["Reconciliation-2024-Q1", "Reconciliation-2024-Q2", ESCAPED,
             "Field_Office_Logistics_Regional_Warehouse_2024"]
CLIENTS = [
    "Jürgen Größe-Weißenbäcker (buchhaltung-arbeitsplatz-07.straßenbau-müller.example.de)",
    "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office Frankfurt, MacBook Pro 16)",
    "山田 太郎 (keirihonsha7f.kaigishitsu2.shinagawa.tokyo.corp.example.co.jp)",
    "Anne-Marie de La Fontaine-Villeneuve (iMac)",
    "fieldsync (zebratc58)",
]


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def stamp(day, i):
    return "2024-03-%02d %02d:%02d:%02d.%03d +0000" % (day, 9 + i // 60, i % 60, (i * 17) % 60, (i * 137) % 1000)


DATA_API = [("GET", "/fmi/data/vLatest/databases/{db}/layouts/Buchungen/records?_offset={n}&_limit=50"),
            ("PATCH", "/fmi/data/vLatest/databases/{db}/layouts/Buchungen/records/{id}"),
            ("POST", "/fmi/data/vLatest/databases/{db}/layouts/Kontoauszug/_find"),
            ("POST", "/fmi/data/vLatest/databases/{db}/sessions")]
ODATA = [("GET", "/fmi/odata/v4/{db}/Kunden?$filter=contains(Kunde,%27M%C3%BCller%27)%20and%20Umsatz%20gt%20{n}"
                 "&$select=Name,Ort,Umsatz&$top=50"),
         ("GET", "/fmi/odata/v4/{db}/Buchungen({id})?$expand=Positionen($select=Konto,Betrag)"),
         ("PATCH", "/fmi/odata/v4/{db}/Buchungen({id})")]


def request_log(path, day, count, shapes, addresses, accounts, number):
    """Data API or OData requests (the same columns); `number(i)` is the figure in request i's query."""
    header = "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage"
    lines = [header]
    for i in range(count):
        method, shape = shapes[i % len(shapes)]
        error = [0, 0, 0, 401, 952][i % 5]
        lines.append("\t".join([stamp(day, i), str(error), "INFO" if error == 0 else "ERROR",
                                addresses[i % len(addresses)], accounts[(i * 3) % len(accounts)], method,
                                shape.format(db=DATABASES[i % len(DATABASES)], n=number(i), id=100000 + i * 7919),
                                str(1000 + i * 311)]))
    write(path, lines)


def wpe(path, day):
    lines = ["[TIMESTAMP_GMT]\t[WPC_HOSTNAME]\t[CLIENT_IP:PORT]\t[ACCOUNT_NAME]\t[MODULE_TYPE]\t"
             "[SEVERITY]\t[FM_ERRORCODE]\t[RETURN_BYTES]\t[MESSAGE]"]
    for i in range(24):
        severe = i % 3 == 0
        database = DATABASES[i % len(DATABASES)]
        message = ('Web Scripting Error: 401, File: "%s", Script: "Monatsabschluss_Abstimmung_Kontoauszüge", '
                   'Script Step: "Perform Find"' % database if severe else
                   "Request completed: fmresultset.xml?-db=%s&-lay=Kontoauszug_Detail&-findall&-max=%d"
                   % (database, 50 + i))
        address = ["10.20.30.%d:%d" % (40 + i % 9, 50000 + i), "[%s]:%d" % (ADDRESSES[i % 3], 50000 + i)][i % 2]
        lines.append("\t".join(["2024-03-%02d 11:%02d:%02d +0000" % (day, i // 2, (i * 31) % 60), "172.16.2.212",
                                address, ACCOUNTS[i % len(ACCOUNTS)], ["XML", "PHP"][i % 2],
                                "SEVERE" if severe else "INFO", "401" if severe else "0", str(200 + i * 97),
                                message]))
    write(path, lines)


def access(path, day):
    lines = []
    minute = 0

    def line(client, event, what):
        nonlocal minute
        lines.append("2024-03-%02d %02d:%02d:00.000 +0000\tInformation\t%d\tfms01.demo.example\tClient \"%s\" %s"
                     % (day, 9 + minute // 60, minute % 60, event, client, what))
        minute += 1

    for i, name in enumerate(CLIENTS * 2):
        address = ADDRESSES[i % len(ADDRESSES)]
        account = ACCOUNTS[i % len(ACCOUNTS)]
        client = "%s [%s]" % (name, address)
        line(client, 638, 'opening a connection from "%s" using "Pro 22.0.4 [fmapp]".' % address)
        for database in (DATABASES[i % 2], DATABASES[2 + i % 2]):
            line(client, 94, 'opening database "%s" as "%s".' % (database, account))
            line(client, 98, 'closing database "%s" as "%s".' % (database, account))
        line(client, 22, "closing a connection.")
    write(path, lines)


def client_stats(path, day):
    lines = ["Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\tElapsed "
             "Time\tWait Time\tI/O Time\tClient name"]
    for i in range(30):
        client = "%s [%s]" % (CLIENTS[i % len(CLIENTS)], ADDRESSES[i % len(CLIENTS)])
        lines.append("\t".join([stamp(day, i), str(87654321 + i * 1234), str(187654321 + i * 4321),
                                str(112045 + i * 17), str(i % 4), str(6900000 + i * 5000), str(298000 + i * 700),
                                str(148000 + i * 300), client]))
    write(path, lines)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    long_accounts = os.path.join(out, "long-accounts")
    request_log(os.path.join(long_accounts, "fmdapi-2024-03-08.log"), 8, 24, DATA_API, ADDRESSES, ACCOUNTS,
                lambda i: 1 + i * 50)
    request_log(os.path.join(long_accounts, "fmodata-2024-03-08.log"), 8, 24, ODATA, ADDRESSES, ACCOUNTS,
                lambda i: 1000 + i * 37)
    wpe(os.path.join(long_accounts, "wpe-2024-03-08.log"), 8)
    access(os.path.join(long_accounts, "access-2024-03-08.log"), 8)
    client_stats(os.path.join(long_accounts, "clientstats-2024-03-08.log"), 8)
    request_log(os.path.join(out, "ordinary-ipv6", "fmdapi-2024-03-09.log"), 9, 40, DATA_API,
                [a for a in ADDRESSES if ":" in a], ["ogrant", "lmoreau", "api_integration_user"], lambda i: 1 + i * 50)
    request_log(os.path.join(out, "ordinary-ipv4", "fmdapi-2024-03-09.log"), 9, 40, DATA_API,
                ["10.0.0.88", "192.168.100.200", "172.16.254.31"], ["reporting-sync@demo.test", "ogrant"],
                lambda i: 1 + i * 50)


if __name__ == "__main__":
    main()
